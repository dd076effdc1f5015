/*
 * Fills slots, shelves, equipment panels, currency labels and the hero window, and compares the
 * texts and pictures shown with the data behind them. The parts are made on the main canvas of the
 * running game, so item and player data are those of a real session. Several tests fill the same
 * node repeatedly, because a renderer must also remove what an earlier call left there.
 */
#include "engine/base/numbers.h"
#include "engine/layout/layouts.h"
#include "heroes/hero_stats.h"
#include "items/inventory.h"
#include "running_shell.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/prices.h"

namespace {

using namespace ViewManager;
using Renderers = RunningShell;

Node Make(std::string_view kit_part) { return Layouts::Make(kit_part, MainCanvas()); }

// Gives the piece a single VIT attribute with both a rolled value and the text of its range, so a
// test can see which of the two a panel shows.
Ref<Equipment> PieceWithMight(double might) {
    const auto piece = New<Equipment>("Weapon_0");
    piece->E_AttributeList.push_back({"might", AttrType::VIT, might, "5-7"});
    return piece;
}

TEST_F(Renderers, DishesRecipesAndScrollsSharePictures) {
    // The ids sit at the edges where the shared picture begins and ends: Item_SP_68 and Item_SP_87
    // use it, their neighbours 67 and 88 have their own. An unknown id falls back to Item_SP_0.
    const std::pair<const char*, const char*> icons[] = {
        {"Item_DU_13", "Item_DU_13"},
        {"Item_DU_14", "Food"},
        {"Item_SP_67", "Item_SP_67"},
        {"Item_SP_68", "Food"},
        {"Item_SP_87", "Food"},
        {"Item_SP_88", "Item_SP_88"},
        {"MemoryClip_0", "MemoryClip_0_en"},
        {"MemoryClip_1", "MemoryClip_1"},
        {"Unheard_of", "Item_SP_0"},
    };
    for (const auto& [id, icon] : icons)
        EXPECT_EQ(ItemIconPath(Item(id, 1, ItemType::Special, 1)), std::string("ItemIcon/") + icon);
    // The scroll type wins over the id, which has its own picture above.
    EXPECT_EQ(ItemIconPath(Item("Item_DU_13", 1, ItemType::Scroll, 1)), "ItemIcon/Scroll");
}

TEST_F(Renderers, AReusedSlotShowsOnlyItsLatestContent) {
    const Node slot = Make("Slot");
    const Ref<Equipment> piece = PieceWithMight(5);
    piece->E_Star = 3;
    PresentItemHelper(piece, slot);
    // Stars count from child 0, so three stars light children 0 to 2.
    EXPECT_TRUE(slot.Find("Stars/light").Child(2).IsVisible());
    EXPECT_FALSE(slot.Find("Stars/light").Child(3).IsVisible());
    EXPECT_EQ(slot.Find("Lvl").GetText(), "Lv.1");

    PresentGeneralItem("Energy", 5, slot);
    EXPECT_EQ(slot.Find("Name").GetText(), "Energy X 5");
    PresentItemHelper(Ref<Equipment>(), slot);
    // An empty slot keeps its background alone; the stars, level and name of earlier contents must
    // all be gone.
    for (const Node& part : slot.Children()) EXPECT_EQ(part.IsActive(), part.Name() == "Bgset") << part.Name();
}

TEST_F(Renderers, AShelfIsFilledUpToWholeRowsButNoneStaysNone) {
    // One stack is padded to 12 slots and 13 are padded to 16, while a count that already fits
    // gets nothing. The added slots are null pointers, and an empty shelf stays empty.
    for (const auto& [stacks, slots] : {std::pair{0, 0}, {1, 12}, {12, 12}, {13, 16}, {16, 16}}) {
        std::vector<Ref<Item>> shelf;
        for (int i = 0; i < stacks; ++i) shelf.push_back(New<Item>("Item_BA_27", 1, ItemType::InBattle, 1));
        PadShelf(shelf);
        EXPECT_EQ(std::ssize(shelf), slots) << stacks;
        EXPECT_EQ(std::count(shelf.begin(), shelf.end(), nullptr), slots - stacks) << stacks;
    }
}

TEST_F(Renderers, AnAttributeAddsUpItsRollAndItsRunestones) {
    const Node panel = Make("EquipStatus");
    const Ref<Equipment> piece = PieceWithMight(10);
    Equip_data_status(piece, panel);
    EXPECT_EQ(panel.Find("VIT/Num").GetText(), "10");
    piece->E_AddStr = 4;
    Equip_data_status(piece, panel);
    EXPECT_EQ(panel.Find("VIT/Num").GetText(), "14");
    // The third argument shows the range text in place of the sum of 10 and 4.
    Equip_data_status(piece, panel, true);
    EXPECT_EQ(panel.Find("VIT/Num").GetText(), "5-7");
}

TEST_F(Renderers, ComparisonMarksTheDifference) {
    const Node worn = Make("EquipStatus");
    const Node offered = Make("EquipStatus");
    // Against a worn 10, an offered 1015 is a gain of 1,005, grouped by a comma while the total is
    // not. Equal values get neither a bracket nor a visible dot.
    const std::pair<double, const char*> cases[] = {
        {1015, "1015(<color=green>+1,005</color>)"}, {5, "5(<color=red>-5</color>)"}, {10, "10"}};
    for (const auto& [might, text] : cases) {
        Equip_data_status(PieceWithMight(10), worn);
        Equip_data_status(PieceWithMight(might), offered);
        // The comparison is handed just the two panels, so both are filled first. They are filled
        // anew in each round because it writes its mark into the offered text.
        EquipCompareStatus(worn, offered);
        EXPECT_EQ(offered.Find("VIT/Num").GetText(), text);
        EXPECT_EQ(offered.Find("VIT/dot").GetColor().a == 0, might == 10);
    }
}

TEST_F(Renderers, CurrencyLabelsCatchUpWhenShown) {
    // Hidden before the coins are added, so the label has to read the balance when it is shown.
    const Node coins = Make("Coins").Hide();
    DataManager::AddCoin(70);
    coins.Show();
    EXPECT_EQ(coins.Find("num").GetText(), "70");
    // A payment beyond the balance fails and takes nothing: the next one still starts from 70 and
    // leaves 40, and the visible label follows at once.
    EXPECT_FALSE(Pay(Currency::Coin, 71));
    EXPECT_TRUE(Pay(Currency::Coin, 30));
    EXPECT_EQ(coins.Find("num").GetText(), "40");
    // The last character is coloured, then every second one going back. It counts characters and
    // not bytes, so a Chinese one stays whole.
    EXPECT_EQ(Color_string("烟花"), "烟<color=#F99235>花</color>");
    EXPECT_EQ(Color_string("123"), "<color=#F99235>1</color>2<color=#F99235>3</color>");
}

TEST_F(Renderers, HeroDetailsShowRatesWithTwoDecimals) {
    const Node window = Layouts::FromText(R"(
        <Modal hidden="true">
          <node name="Title"><text name="name"/><text name="powerIndex"/><node name="dmg"><image name="icon"/></node></node>
          <image name="ca"/><HeroAttributes/><HeroStats name="dataPanel2"/>
        </Modal>)",
                                          MainCanvas());
    ShowHeroDetailStatus(window, false);
    EXPECT_EQ(window.Find("ca").SpritePath(), "CA/CA_0_en");
    // The expected texts come from the same getters with the same flag, so the test holds whatever
    // the hero's starting values are.
    EXPECT_EQ(window.Find("dataPanel1/LUC/num").GetText(),
              NumberText(DataManager::GetHeroAtt(AttrType::LUC, false)) + "(+0)");
    EXPECT_EQ(window.Find("dataPanel2/CRI_R/num").GetText(),
              FixedText(DataManager::GetStatusNumTotal(StatType::CRI_R, false), 2) + "%");
    window.Find("dataPanel2/SHE").Press();
    EXPECT_EQ(Tool("PopUpWindow/Info/Title").GetText(), "Shield");
}

}  // namespace
