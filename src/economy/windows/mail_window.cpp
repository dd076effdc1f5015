/*
 * Shows the mail: a list of packages, and a detail panel with the letter, the goods and a button
 * to receive them. A row opens ShowPackageDetail, which leaves the button to ShowSignature; that
 * one is run again after a receipt, so it draws both states from the package's recieved flag.
 * Single and collective receipts both go through Receive. Taking or deleting packages in bulk ends
 * by opening the list anew, which closes the detail panel.
 */
#include "economy/windows/mail_window.h"

#include <string>

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/refusal.h"
#include "economy/mail.h"
#include "engine/base/format.h"
#include "engine/widgets/scroll_view.h"
#include "home/home_page.h"
#include "shell/reward_list.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

/// The list begins with two samples: for a package that waits, and for a received one.
constexpr int kSamples = 2;
constexpr Color kUnsignedInk = Color::Hex(0xC82F55);
constexpr Color kSignedInk = Color::Hex(0x7C7688);

Node Panel() { return HomeRoot().Find("DeliveryPanel"); }

/// What a full bag left over has no texts of its own.
std::string Wording(const DeliveryPackage& package, const std::string& own, const char* overflow_key) {
    return package.ID.empty() ? Language::Get(overflow_key) : own;
}

void WriteLabel(const Node& label, const DeliveryPackage& package, const std::string& colon) {
    const CalendarTime sent = package.time.Calendar();
    const std::string date = Format(Language::Get("short_date"), sent.year, sent.month, sent.day);
    label.Find("Title").SetText(Language::Get("package") + colon + Wording(package, package.name, "overflow_name"));
    label.Find("From").SetText(Language::Get("sender") + colon + Wording(package, package.from, "overflow_sender"));
    label.Find("Time").SetText(Language::Get("time") + colon + date);
}

/// A package may hold coins or gems, and the purse is on show above the list.
bool Receive(DeliveryPackage& package, Goods* collected) {
    // With a null `collected` the caller shows the package's own goods; otherwise they gather
    // there for one common window.
    if (!GameManager::ReceiveDeliveryPackage(package, collected)) return Refuse("bag_full");
    ViewManager::UpdateAllTagUI();
    return true;
}

void ShowSignature(const Node& detail, const Ref<DeliveryPackage>& package) {
    for (const Node& cell : ListContent(detail.Find("items")).Children())
        cell.Find("have").SetActive(package->recieved);
    const Node button = detail.Find("Signed");
    if (package->recieved) {
        // Once received, the button leads back to the list instead.
        button.OnClick(OpenDeliveryPanel).Find("Text").SetText(Language::Get("received")).SetColor(kSignedInk);
        return;
    }
    button.Find("Text").SetText(Language::Get("click") + "\n" + Language::Get("receive")).SetColor(kUnsignedInk);
    button.OnClick([detail, package] {
        if (!Receive(*package, nullptr)) return;
        ViewManager::Show_claim_item(package->items, package->equips);
        ShowSignature(detail, package);
    });
}

void ShowPackageDetail(const Ref<DeliveryPackage>& package) {
    const Node detail = Panel().Find("DetailPanel").Show();
    WriteLabel(detail.Find("content"), *package, ": ");
    const Node letter = detail.Find("content/DesScroll");
    letter.Find("Viewport/Des").SetText(Wording(*package, package->msg, "overflow_message"));
    // One scroll view serves every letter, so it would otherwise open where the last one was left.
    letter.Get<ScrollView>().ScrollToTop();

    const Node cells = ClearList(ListContent(detail.Find("items")));
    AddRewards(cells, package->items);
    AddRewards(cells, package->equips);
    ShowSignature(detail, package);
}

}  // namespace

void OpenDeliveryPanel() {
    const auto& packages = DataManager::data().packageList;
    const Node panel = Panel().Show();
    panel.Find("DetailPanel").Hide();
    panel.Find("Hint").SetActive(packages.empty());
    ShowHeaderShop(false);

    PackageManager::RefreshTablePackages();
    // Keeps the two samples, which the rows below are cloned from.
    const Node rows = ListContent(panel).DestroyChildren(kSamples);
    for (const Ref<DeliveryPackage>& package : packages) {
        const Node row = rows.Child(package->recieved ? 1 : 0).Clone().Show();
        // Puts a waiting package right after the samples, above those added before it. With clones
        // added at the end, a waiting A, a received B and a waiting C come out as C, A, B.
        if (!package->recieved) row.SetSiblingIndex(kSamples);
        WriteLabel(row.Find("Frame").OnClick([package] { ShowPackageDetail(package); }), *package, ":");
    }
}

void TakeAllPackage() {
    Goods collected;
    // A package that does not fit does not end the loop, since a smaller one after it may.
    for (const Ref<DeliveryPackage>& package : DataManager::data().packageList) Receive(*package, &collected);
    // Without this test an empty window would open when nothing was received.
    if (!collected.items.empty() || !collected.equips.empty())
        ViewManager::Show_claim_item(collected.items, collected.equips);
    OpenDeliveryPanel();
}

void DeleteReceivedDelivery() {
    PackageManager::DeleteReceived();
    OpenDeliveryPanel();
}

}  // namespace ViewHome
