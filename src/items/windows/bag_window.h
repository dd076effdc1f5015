#pragma once

#include <string>
#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "engine/scene/node.h"
#include "items/bag_choices.h"
#include "shell/widgets/self_adap_content.h"

/// In the order of the tab buttons.
enum class BagTab { Equip, Item, Special };

/// What the bag at home and the bag of a run do alike: tabs, the grid, filters, sorting and selling a selection.
/// Each is a subclass kept in `ScreenState`, and its screen's "ItemWindow" is made from the kit's BagWindow.
class BagWindow {
public:
    /// One tab: its name, what is in it, and how many cells it has at the least.
    template <class Thing>
    struct Pocket {
        std::string title;
        std::vector<Ref<Thing>> things;
        int cells = 0;
        /// It always has just that many: what does not fit stays out of sight.
        bool capped = false;

        std::vector<Ref<Thing>> InSight(std::vector<Ref<Thing>> listed) const {
            if (capped && std::ssize(listed) > cells) listed.resize(cells);
            return listed;
        }
    };
    struct Contents {
        /// All the pieces, in bag order.
        Pocket<Equipment> equips;
        Pocket<Item> items;
        Pocket<Item> specials;
    };

    virtual ~BagWindow() = default;

    /// Shows the window with no filter.
    void Open(BagTab tab);
    /// Closes the details, drops the selection and lists the tab anew.
    void Draw(BagTab tab, ListStart start = ListStart::Top);
    /// The same for the tab on show, which stays scrolled where it is.
    void Redraw() { Draw(curPanel, ListStart::WhereItWas); }
    /// Asks before selling these things. Nothing else goes with them, whatever is selected.
    void AskToDiscard(const DiscardChoice& choice);

    /// The bag that the loaded screen opened last, or null. The layout's actions work on it.
    static BagWindow* Shown();

    /// A tap on a body position, or on "all".
    virtual void Equip_pos_filter(int position);
    /// Selects everything that the tab lists, also what is scrolled out of view.
    void Delete_select_all();
    /// Drops the selection and lets taps open details again.
    void TurnOffDeleteMode();

protected:
    static Node Window();

    virtual Contents ReadContents() const = 0;
    /// Adds the bag's own parts to a tab that has just been listed. `listed` counts the filled cells.
    virtual void FinishTab(BagTab tab, int listed) = 0;
    virtual void FillCell(const Node& cell, const Ref<Item>& stack) const;
    virtual void FillCell(const Node& cell, const Ref<Equipment>& piece) const;
    virtual void OpenDetail(const Ref<Item>& stack) = 0;
    virtual void OpenDetail(const Ref<Equipment>& piece) = 0;

    virtual std::string DiscardQuestion(const DiscardChoice& choice) const = 0;
    /// Takes the things out of the bag and pays their price.
    virtual void Discard(const DiscardChoice& choice) = 0;

private:
    using Fillers = std::vector<SelfAdapContent::Filler>;

    void ShowTabs(const Contents& contents);
    void ShowHeader();
    template <class Thing>
    Fillers CellsFor(const std::vector<Ref<Thing>>& listed, const Pocket<Thing>& pocket);
    template <class Thing>
    void Tap(const Node& cell, const Ref<Thing>& thing);

    void TurnOnDeleteMode();
    /// Leaves delete mode without touching the cells, which the caller fills anew.
    void EndDeleteMode();
    void UpdateDeleteInfo() const;
    void DeleteBtnInBag() { AskToDiscard(selection_); }

    BagTab curPanel = BagTab::Equip;
    /// A tap selects a cell instead of opening its detail.
    bool deleteMode = false;
    DiscardChoice selection_;
    /// Everything that the tab lists, also out of view.
    DiscardChoice listed_;
};

/// Lets the layouts bind the bag's position buttons and its selection's "all" and "cancel".
void WireBagWindow();
