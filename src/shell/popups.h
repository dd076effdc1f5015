// The pop-ups of the tool canvas. Toasts, dialogs and the claim panel are opened through core/notices.h.
#pragma once

#include "core/notices.h"
#include "core/records/equipment.h"
#include "core/records/item.h"
#include "engine/scene/node.h"

namespace ViewManager {

void Pop_item_info(const Item& item);
void Pop_equip_info(const Ref<Equipment>& equip);
/// The help on damage types and elements.
void Show_dmg_info();
/// The page of developer flags. Call it again to refresh its marks.
void OpenDebugWindow();

}  // namespace ViewManager

/// Closes one panel of "PopUpWindow", and the window with the last of them.
void ClosePopUp(const Node& panel);

class PopUpNotices : public Notices {
public:
    void PopUpMessage(const std::string& text) override;
    void PopUpMessageWithGap(const std::string& text) override;
    void PopUpYesOrNo(const std::string& text, const Action& on_yes) override;
    void PopUpQuestion(const Question& question) override;
    void PopUpInfo(const std::string& title, const std::string& body, const Action& on_ok) override;
    void Show_claim_item(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips,
                         const Action& on_ok) override;
    void HideClaimPanel() override;
    void AchievePop(const std::string& text) override;
    void UpdateTagUI(std::string_view tag) override;
    void UpdateAllTagUI() override;
    void StartConversation(const std::string& scene, const Action& on_end) override;
    void StartConversationLines(const std::vector<std::string>& lines, const Action& on_end) override;
};
