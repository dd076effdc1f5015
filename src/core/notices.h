#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

struct Equipment;
struct Item;

// The labels that show an amount the player holds.
inline constexpr char kCoinTag[] = "CoinNum";
inline constexpr char kGemTag[] = "GemNum";
inline constexpr char kEnergyTag[] = "EnergyNum";

// How anything speaks to the player. The shell implements this port; callers use the functions below it.
// Texts are already translated, and any action may be empty.
class Notices {
public:
    // A question with a title. `on_open` may adjust the dialog just before it shows.
    struct Question {
        std::string title;
        std::string body;
        Action on_yes;
        Action on_no;
        Action on_open;
    };

    virtual ~Notices() = default;

    virtual void PopUpMessage(const std::string& /*text*/) {}
    virtual void PopUpMessageWithGap(const std::string& /*text*/) {}
    virtual void PopUpYesOrNo(const std::string& /*text*/, const Action& /*on_yes*/) {}
    virtual void PopUpQuestion(const Question& /*question*/) {}
    virtual void PopUpInfo(const std::string& /*title*/, const std::string& /*body*/, const Action& /*on_ok*/) {}
    virtual void Show_claim_item(const std::vector<Ref<Item>>& /*items*/, const std::vector<Ref<Equipment>>& /*equips*/,
                                 const Action& /*on_ok*/) {}
    virtual void HideClaimPanel() {}
    virtual void AchievePop(const std::string& /*text*/) {}
    virtual void UpdateTagUI(std::string_view /*tag*/) {}
    virtual void UpdateAllTagUI() {}

    // With nobody to read it, a dialogue is over at once.
    virtual void StartConversation(const std::string& scene, const Action& on_end);
    virtual void StartConversationLines(const std::vector<std::string>& lines, const Action& on_end);
};

namespace ViewManager {

// A toast.
void PopUpMessage(const std::string& text);
// A toast that is dropped when another of its kind showed in the last two seconds.
void PopUpMessageWithGap(const std::string& text);
void PopUpYesOrNo(const std::string& text, const Action& on_yes);
void PopUpYesOrNo(const std::string& title, const std::string& body, const Action& on_yes, const Action& on_no,
                  const Action& on_open = {});
void PopUpInfo(const std::string& title, const std::string& body, const Action& on_ok = {});
// Lists rewards; it grants nothing.
void Show_claim_item(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips,
                     const Action& on_ok = {});
void HideClaimPanel();
void AchievePop(const std::string& text);
// Redraws the labels of one currency, or of all three.
void UpdateTagUI(std::string_view tag);
void UpdateAllTagUI();

}  // namespace ViewManager

namespace ConversationManager {

// Plays a scene of the dialogue script, or the given script lines.
void StartConversation(const std::string& scene, const Action& on_end = {});
void StartConversation(const std::vector<std::string>& lines, const Action& on_end = {});

}  // namespace ConversationManager
