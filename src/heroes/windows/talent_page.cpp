/*
 * Draws the current hero's talent tree and its summary, and opens the panels in which talents and
 * skills are learned. DrawTree turns the rows of CurHeroTree() into list entries and binds each
 * node to TapCentre or TapTalent, which choose a panel or a toast from the state of the node. The
 * confirm buttons call a Learning function and then ShowStatusTalent, which serves as both opener
 * and redraw; a reset and the way back from the summary end there too. Handlers hold copies of
 * their nodes, so a tap acts on the tree as last drawn, and each change has to be followed by a
 * redraw.
 */
#include "heroes/windows/talent_page.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/skill_catalogue.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/widgets/scroll_view.h"
#include "heroes/hero_stats.h"
#include "heroes/talent_learning.h"
#include "heroes/talents.h"
#include "heroes/windows/status.h"
#include "home/home_page.h"
#include "shell/details.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr int kTalentCatLevel = 2;
constexpr int kNameSize = 60;
constexpr Color kUnlearned{0.5f, 0.5f, 0.5f, 1};

Node Page() { return StatusWindow().Find("TalentPanel"); }

void Toast(std::string_view key) { ViewManager::PopUpMessage(Language::Get(key)); }

std::string LevelLabel(int level) { return Language::Get("level") + NumberText(level); }

int HeldLevel(const std::string& skill_id) {
    const Ref<Skill> skill = DataManager::GetCurHeroSkill(skill_id);
    // A skill the hero does not hold counts as level 0.
    return skill ? skill->level : 0;
}

void ShowTalent(const Node& block, const std::string& id) {
    block.Find("icon").SetSprite("TalentIcon/" + id);
    block.Find("name").SetText(TalentManager::GetName(id));
}

void ShowSkill(const Node& block, const std::string& id) {
    block.Find("icon").SetSprite("Skill/" + id);
    block.Find("name").SetText(SkillManager::GetName(id));
}

// The level is passed in rather than read from the hero, so the same frame can describe level 1 of
// an unlearned skill or the level after the held one.
void DescribeSkill(const Node& frame, const std::string& id, int level) {
    frame.Find("lvl").SetText(LevelLabel(level));
    frame.Find("des").SetText(SkillManager::GetDes(id, level));
}

// --- The panels that a tap on a node opens

using Learning = void (*)(const std::string& id, int cost, GridPos route);

void BindLearning(const Node& button, Learning learn, const TreeNode& node, int cost) {
    button.Find("hint").SetText(Format("{0}*{1}", Language::Get("info_152"), cost));
    // The capture copies the node, although it came in as a reference, so the handler stays valid
    // after the drawing code has returned.
    button.OnClick([=] {
        learn(node.id, cost, node.route);
        // The button must be a direct child of its panel, since hiding its parent is what closes
        // the panel.
        button.Parent().Hide();
        ShowStatusTalent();
    });
}

void AskToLearn(const Node& panel, Learning learn, const TreeNode& node, int cost) {
    panel.Find("des").SetText(Format("{0}*{1}\n{2}", Language::Get("info_150"), cost, Language::Get("info_151")));
    BindLearning(panel.Find("yesbtn"), learn, node, cost);
}

// Fills what the skill panels have in common and returns the panel, so that the caller can bind
// the buttons.
Node OpenSkillPanel(std::string_view name, const std::string& id, int level) {
    const Node panel = PopOpen(Page().Find(name));
    ShowSkill(panel.Find("center"), id);
    DescribeSkill(panel.Find("frame"), id, level);
    return panel;
}

// For a centre that is out of reach: it shows the skill at level 1, but the confirm button answers
// with a toast and learns nothing.
void UnlockSkillPreview(const std::string& id) {
    OpenSkillPanel("unlockAndupunlock", id, 1).Find("yesbtn").OnClick([] { Toast("info_147"); });
}

void TalentUnlockTalent(const TreeNode& node) {
    const Node panel = PopOpen(Page().Find("unlockTalentPanel"));
    ShowTalent(panel.Find("talent"), node.id);
    panel.Find("effect").SetText(TalentManager::GetDes(node.id));
    AskToLearn(panel, GameManager::GetTalent, node, kTalentPoints);
}

void TalentUnlockSkill(const TreeNode& node) {
    // Level 1 is described because the skill is not held yet; HeldLevel would give 0 here.
    AskToLearn(OpenSkillPanel("unlockSkillPanel", node.id, 1), GameManager::GetSkill, node, kSkillPoints);
}

/// "frame3" is the skill as it is; comparing trades it for that ("frame") above the next level ("frame2").
void CompareLevels(const Node& panel, bool comparing) {
    panel.Find("frame3").SetActive(!comparing);
    for (const char* frame : {"frame", "frame2"}) panel.Find(frame).SetActive(comparing);
}

void TalentLvlupSkill(const TreeNode& node) {
    const int level = HeldLevel(node.id);
    const Node panel = OpenSkillPanel("lvlupPanel", node.id, level);
    DescribeSkill(panel.Find("frame3"), node.id, level);
    // The panel is shared by the skills of the tree and may have been left comparing, so each
    // opening goes back to the single frame.
    CompareLevels(panel, false);

    // At kTopTreeSkillLevel "max" takes the place of the level button and "ShowNext" is gone; one
    // level below, raising is still offered.
    const bool can_rise = level < kTopTreeSkillLevel;
    panel.Find("max").SetActive(!can_rise).OnClick([] { Toast("info_153"); });
    BindLearning(panel.Find("lvlBtn").SetActive(can_rise), GameManager::GetSkill, node, kSkillLevelPoints);
    panel.Find("ShowNext").SetActive(can_rise).OnClick([panel, id = node.id, level] {
        // "ShowNext" can be tapped just while can_rise holds, so level + 1 goes no higher than
        // kTopTreeSkillLevel. The button then hides itself until the panel is opened again.
        DescribeSkill(panel.Find("frame2"), id, level + 1);
        CompareLevels(panel, true);
        panel.Find("ShowNext").Hide();
    });
}

// --- The tree

void TapCentre(const TreeNode& node) {
    // Reach is tested before learning. A reachable centre opens its panel even when CanBeLearned()
    // is false, unlike a talent, which answers with a toast.
    if (!node.reachable) return UnlockSkillPreview(node.id);
    node.learned ? TalentLvlupSkill(node) : TalentUnlockSkill(node);
}

void TapTalent(const TreeNode& node) {
    if (node.CanBeLearned()) return TalentUnlockTalent(node);
    // The toast tells the two obstacles apart: info_146 for a talent within reach that cannot be
    // learned now, info_147 for one out of reach.
    Toast(node.reachable ? "info_146" : "info_147");
}

void ShowProgressOf(const Node& block, const TreeNode& node) {
    block.Find("shine").SetActive(node.CanBeLearned());
    // White is set as well as grey, so that a redraw after learning takes the tint off again.
    for (const char* part : {"icon", "name"}) block.Find(part).SetColor(node.learned ? kWhite : kUnlearned);
}

void ShowCentre(const Node& frame, const TreeNode& node) {
    ShowSkill(frame, node.id);
    ShowProgressOf(frame.SetColor(node.learned ? kWhite : kUnlearned), node);
    frame.Find("lvl").SetText(node.learned ? LevelLabel(HeldLevel(node.id)) : "");
    frame.OnClick([node] { TapCentre(node); });
}

void ShowTalents(const Node& talents, const TreeRowState& row) {
    for (const TreeNode& node : row.nodes) {
        // A node finds its slot by the column in its route, not by its place in the row: a route
        // with y = 2 fills "talent2", whatever comes before it.
        const Node slot = talents.Find(Format("talent{0}", node.route.y));
        ShowTalent(slot, node.id);
        ShowProgressOf(slot, node);
        slot.Find("bg/1").SetActive(node.learned);
        slot.OnClick([node] { TapTalent(node); });
    }
}

void ShowLines(const Node& entry, const TreeRowState& row, const TreeRowState& above) {
    // The layout has a set of lines for each way two rows can meet: into a centre, from a centre
    // into talents, and from talents into talents. The row above is needed to tell the last two
    // apart.
    const char* path = row.is_centre ? "center/line" : above.is_centre ? "talent/line2" : "talent/line1";
    const Node line = entry.Find(path).Show();
    for (int column = 0; column < kTalentColumns; ++column)
        line.Find(Format("{0}/Image", column)).SetActive(row.lit[column]);
}

/// Gives the lowest row in which something can be learned.
Node DrawTree(const Node& content) {
    // Each entry with something to learn replaces the one before, so the last one drawn wins. It
    // stays empty if nothing can be learned, which the caller tests for.
    Node frontier;
    // Null for the first row, which therefore gets no lines. Later it points at the row just
    // drawn, so it relies on FillList going through the rows in order and is of no use after that
    // call.
    const TreeRowState* above = nullptr;
    FillList(content, CurHeroTree(), [&](const Node& entry, const TreeRowState& row) {
        const Node body = entry.Find(row.is_centre ? "center" : "talent").Show();
        // A centre row is drawn from its first node alone, so it must hold at least one.
        row.is_centre ? ShowCentre(body.Find("frame"), row.nodes.front()) : ShowTalents(body, row);
        if (above) ShowLines(entry, row, *above);
        if (std::ranges::any_of(row.nodes, &TreeNode::CanBeLearned)) frontier = entry;
        above = &row;
    });
    return frontier;
}

void AskToReset() {
    // The reset is handed to AskAndPay along with its price instead of being run here. Inside it,
    // the redraw comes after ResetTalent so that the tree and the point counts show the new state.
    AskAndPay(Language::Get("info_148"), Currency::Gem, kTalentResetGems, [] {
        GameManager::ResetTalent();
        ShowStatusTalent();
        ViewManager::PopUpMessage(Format("{0}-{1}", Language::Get("info_149"), kTalentResetGems));
    });
}

void ShowSummary(bool shown) {
    Page().Find("ScrollView").SetActive(!shown);
    Page().Find("summaryPanel").SetActive(shown);
    // The caption names the view that a tap leads to, not the one being shown.
    Page().Find("bot/SummaryBtn").SetTextKey(shown ? "talent_tree" : "talent_summary");
}

}  // namespace

void ShowStatusTalent() {
    // Leaving before anything is hidden keeps the present page intact when the function is locked.
    if (!LockedFunction(kTalentCatLevel)) return;
    const HeroData& hero = DataManager::CurHero();
    // This has to be read before Show(), after which the page is active in either case.
    const bool opening = !Page().IsActive();
    StatusWindow().Find("MainPanel").Hide();
    const Node page = Page().Show();
    ShowSummary(false);

    page.Find("ca").SetSprite(ViewManager::HeroFigurePath(hero.HeroClass));
    page.Find("Title/name").SetText(TalentManager::GetNameForHeroClass(hero.HeroClass, kNameSize));
    page.Find("bot/CurPoint").SetText(Format("{0}:{1}", Language::Get("can_talent"), hero.TalentPoint));
    page.Find("bot/UsedPoint").SetText(Format("{0}:{1}", Language::Get("used_talent"), hero.UsedTalentPoint));
    page.Find("bot/ResetTalentBtn").OnClick(AskToReset);

    const Node frontier = DrawTree(ListContent(page));
    // A redraw stops here, so that learning something far down does not throw the list back to the
    // top.
    if (!opening) return;
    ScrollView& view = page.Find("ScrollView").Get<ScrollView>();
    view.ScrollToTop();
    // The view starts from the top and moves to the row where learning can go on; without such a
    // row it stays at the top.
    if (frontier) view.Reveal(frontier);
}

void TalentSummaryPanel() {
    const Node summary = Page().Find("summaryPanel");
    // The panel's own visibility is the state of the switch. Going back runs the full redraw,
    // which hides the summary and builds the tree again.
    if (summary.IsActive()) return ShowStatusTalent();
    ShowSummary(true);
    // The layout needs an entry named after each of these attributes; one without a bonus is still
    // written, as +0.
    for (const AttrType attr : kAttrTypes)
        summary.Find("talent/" + EnumName(attr) + "/name")
            .SetText(Format("{0}+{1}", Constant::GetNameForAttr(attr), DataManager::GetTalentAttBonus(attr)));

    const auto& skills = DataManager::CurHero().skillList;
    FillList(summary.Find("skill/Viewport/Content"), skills, [](const Node& entry, const Ref<Skill>& skill) {
        ShowSkill(entry.Find("block"), EnumName(skill->id));
        DescribeSkill(entry.Find("frame"), EnumName(skill->id), skill->level);
    });
    summary.Find("skill/hint").SetActive(skills.empty());
}

}  // namespace ViewHome
