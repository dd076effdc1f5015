// The panels of "PopUpWindow". Each has a veil of its own, so one can open over another.
#include <algorithm>
#include <map>
#include <string>

#include "core/language.h"
#include "engine/base/state.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/popups.h"
#include "shell/window_parts.h"

namespace {

// A panel's turn moves on whenever it opens or is answered. So a button works once, and the close that follows its
// action leaves alone a dialog which that action has opened in the same panel.
struct DialogTurns {
    std::map<std::string, int> of_panel;
};

int& TurnOf(const Node& panel) { return AppState<DialogTurns>().of_panel[panel.Name()]; }

Node PopUpWindow() { return ToolCanvas().Find("PopUpWindow"); }

Node OpenPopUp(std::string_view name) {
    const Node panel = PopOpen(PopUpWindow().Find(name)).MoveToFront();
    PopUpWindow().Show();
    ++TurnOf(panel);
    return panel;
}

enum class Order { ActionFirst, CloseFirst };

void BindAnswer(const Node& panel, std::string_view button, const Action& action, Order order = Order::ActionFirst) {
    panel.Find(button).OnClick([panel, action, order, asked = TurnOf(panel)] {
        if (TurnOf(panel) != asked) return;
        const int answered = ++TurnOf(panel);
        if (order == Order::CloseFirst) ClosePopUp(panel);
        Run(action);
        if (order == Order::ActionFirst && TurnOf(panel) == answered) ClosePopUp(panel);
    });
}

Node OpenInfoPanel(bool two_answers) {
    const Node panel = OpenPopUp("Info");
    panel.Find("YesBtn").SetActive(!two_answers).SetText(Language::Get("ok_0"));
    panel.Find("OKBtn").SetActive(two_answers).SetText(Language::Get("info_246")).Find("Times").SetText("");
    panel.Find("NoBtn").SetActive(two_answers).Find("Image").SetText(Language::Get("info_9"));
    return panel;
}

// A body begins a sentence, also when its text was written to follow another after a comma, as "send_express"
// follows "bag_full" in some windows and stands alone in others.
void WriteInfo(const Node& panel, const std::string& title, std::string body) {
    if (!body.empty() && body[0] >= 'a' && body[0] <= 'z') body[0] = static_cast<char>(body[0] - 'a' + 'A');
    panel.Find("Title").SetActive(!title.empty()).SetText(title);
    panel.Find("Body").SetText(body);
}

}  // namespace

void ClosePopUp(const Node& panel) {
    PopClose(panel,
             [window = PopUpWindow()] { window.SetActive(std::ranges::any_of(window.Children(), &Node::IsActive)); });
}

void PopUpNotices::PopUpYesOrNo(const std::string& text, const Action& on_yes) {
    const Node panel = OpenPopUp("YesOrNo").SetText(text);
    panel.Find("YesBtn").SetText(Language::Get("info_246"));
    panel.Find("NoBtn").SetText(Language::Get("info_9"));
    BindAnswer(panel, "YesBtn", on_yes);
    BindAnswer(panel, "NoBtn", {});
}

void PopUpNotices::PopUpQuestion(const Question& question) {
    const Node panel = OpenInfoPanel(true);
    Run(question.on_open);
    WriteInfo(panel, question.title, question.body);
    BindAnswer(panel, "OKBtn", question.on_yes);
    BindAnswer(panel, "NoBtn", question.on_no);
}

void PopUpNotices::PopUpInfo(const std::string& title, const std::string& body, const Action& on_ok) {
    const Node panel = OpenInfoPanel(false);
    WriteInfo(panel, title, body);
    BindAnswer(panel, "YesBtn", on_ok, Order::CloseFirst);
}

void ViewManager::Pop_item_info(const Item& item) { PresentItemDetail(item, OpenPopUp("Item").Find("Frame")); }

void ViewManager::Pop_equip_info(const Ref<Equipment>& equip) {
    PopUpWindow().Find("Item").Hide();
    PresentEquipDetail(equip, OpenPopUp("Equip").Find("Frame"));
}
