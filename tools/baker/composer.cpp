/*
 * Walks the element tree of a recipe, expands templates, directives, icons and other sprites into
 * layered SVG text, and then frames the result. Draw picks the handler for an element, and the
 * handlers come back to Draw through DrawAll for what lies inside. On the way the Composer gathers
 * shared definitions and the size and box of the canvas, so the frame can be written only after
 * the whole tree is drawn. Each call of a template passes its children down as a Content, which
 * the template may place where it likes.
 */
#include "composer.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "drawing.h"
#include "placement.h"
#include "scope.h"

namespace {

// In pixels, for either side, before the margin of a crop is added.
constexpr double kMaxSide = 4096;
// Filters take the canvas's edge for the figure's, and would shade it, so a crop is drawn larger and then cut.
constexpr int kCropMargin = 24;
// Attributes that are read as expressions even without braces.
constexpr std::string_view kPaints[] = {"fill", "stroke", "stop-color", "flood-color", "filter", "mask", "clip-path"};
// Besides paints, what a call may hand to the group round its part.
constexpr std::string_view kGroupAttributes[] = {"opacity", "transform", "style", "stroke-width"};

bool IsAmong(const auto& names, std::string_view name) { return std::ranges::find(names, name) != std::end(names); }

// What a call put between its tags, for the template's <content/>.
struct Content {
    // These are references into the call being drawn, so a Content must not outlive the
    // DrawTemplate that made it.
    const std::vector<Element>& elements;
    const Scope& scope;
    // The content of the call round this one, for a <content/> that is itself written within
    // content.
    Content* outer;
    bool is_drawn = false;
};

std::string FormatAttribute(const Attribute& attribute, Scope& scope) {
    if (attribute.name.empty()) throw ArtError("'" + attribute.text + "' needs a name");
    const Value value = Interpolate(attribute.text, scope);
    const std::string text = IsAmong(kPaints, attribute.name) ? ResolvePaint(value, scope) : value.Text();
    return " " + attribute.name + "=\"" + text + "\"";
}

class Composer {
public:
    // Both arguments are kept by reference and must outlive the Composer.
    Composer(const Sources& sources, const std::filesystem::path& icons) : sources_(sources), icons_(icons) {}

    Picture Run(const Recipe& recipe) {
        // A definition is made of elements, which only the Composer can draw, so the scope gets
        // this way back into it.
        const DefEmitter emit_def = [this](const Element& def, Scope& parameters) { return EmitDef(def, parameters); };
        Scope scope(sources_, emit_def);
        for (const auto& [name, value] : recipe.variables) scope.Set(name, value);
        return Frame(Draw(recipe.call, scope, nullptr).Flatten());
    }

private:
    Picture Frame(const std::string& body) const {
        const std::vector<Value> size = size_.value_or(Value()).Items();
        // A single number serves as both front and back, so size=64 gives a square of 64 by 64.
        if (size.empty() || size.size() > 2) throw ArtError("the picture needs size=SIDE or size=WIDTH,HEIGHT");
        const double width = size.front().Number();
        const double height = size.back().Number();
        if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) throw ArtError("unreasonable size");
        // Without a box, one unit of the drawing is one pixel.
        const std::vector<Value> box = box_.value_or(Value(fmt::format("0,0,{},{}", width, height))).Items();
        if (box.size() != 4 || box[2].Number() <= 0 || box[3].Number() <= 0) {
            throw ArtError("a box is X,Y,WIDTH,HEIGHT");
        }

        Picture picture{{}, static_cast<int>(width), static_cast<int>(height), is_crop_ ? kCropMargin : 0};
        // The margin in units of the box, so that the scale stays the same. A crop of 100 by 100
        // pixels with the box 0,0,50,50 has 24 * 0.5 = 12 units beyond each side: 148 pixels show
        // 74 units, still 2 pixels to the unit. The larger ratio counts because SVG by default
        // fits the whole box into the picture.
        const double beyond = picture.margin * std::max(box[2].Number() / width, box[3].Number() / height);
        picture.svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" data-margin="{}">)"
            "<defs>{}</defs>{}</svg>",
            picture.width + 2 * picture.margin, picture.height + 2 * picture.margin, box[0].Number() - beyond,
            box[1].Number() - beyond, box[2].Number() + 2 * beyond, box[3].Number() + 2 * beyond, picture.margin, defs_,
            body);
        return picture;
    }

    // The outermost call or template that gives a size or a box decides it; a template that gives a size is a whole
    // picture, so nothing within it has a say.
    void OfferCanvas(const Element& element, Scope& scope) {
        if (is_canvas_settled_) return;
        const std::string* size = element.Find("size");
        const std::string* box = element.Find("box");
        if (size && !size_) size_ = Interpolate(*size, scope);
        // Must come before the box is stored, or the first box would count as a second one and
        // make every boxed picture a crop.
        if (box && box_) is_crop_ = true;
        if (box && !box_) box_ = Interpolate(*box, scope);
        // Reached only while the canvas is open, so once this is true it stays true. A size given
        // by a call does not settle it, and the template called can still offer a box.
        is_canvas_settled_ = size && element.name == "template";
    }

    std::string EmitDef(const Element& def, Scope& parameters) {
        // Definitions used inside this one are emitted during this call and so stand before it in
        // defs_.
        const std::string svg = DrawAll(def.children, parameters, nullptr).Flatten();
        // The id comes from the text, so equal definitions share one id and are written once, and
        // the same recipe gives the same document on each run.
        const std::string id = fmt::format("d{:x}", StableHash(svg));
        const size_t name_end = svg.find_first_of(" />");
        if (name_end == std::string::npos) throw ArtError("a <def> holds one element", def.where);
        if (def_ids_.insert(id).second) defs_ += svg.substr(0, name_end) + " id=\"" + id + "\"" + svg.substr(name_end);
        return "url(#" + id + ")";
    }

    Drawing DrawAll(const std::vector<Element>& elements, const Scope& outer, Content* content) {
        // One scope for all the siblings: a <let> among them reaches those after it, but not what
        // follows the parent.
        Scope scope = outer.Open();
        Drawing drawing;
        for (const Element& element : elements) drawing.Add(Draw(element, scope, content));
        return drawing;
    }

    Drawing Draw(const Element& element, Scope& scope, Content* content) {
        try {
            // The condition comes before all else, so an element that is ruled out evaluates none
            // of its other attributes and may name things that do not exist.
            const std::string* condition = element.Find("if");
            if (condition && !Evaluate(*condition, scope).IsTrue()) return {};
            if (element.name == "let") return Let(element, scope);
            if (element.name == "repeat") return Repeat(element, scope, content);
            if (element.name == "content") return DrawContent(element, scope, content);
            if (element.name == "icon") return DrawIcon(element, scope);
            if (element.name == "sprite") return DrawSprite(element, scope, content);
            if (element.name == "draw") return DrawChosen(element, scope, content);
            // The directives above and SVG elements win over templates, so a template with one of
            // their names cannot be called by its tag.
            if (IsSvgElement(element.name)) return DrawSvg(element, scope, content);
            return DrawTemplate(element, scope, content);
        } catch (ArtError& error) {
            // The innermost element that catches the error sets the place; those further out find
            // it filled and pass the error on.
            if (error.where.empty()) error.where = element.where;
            throw;
        }
    }

    static Drawing Let(const Element& element, Scope& scope) {
        // Set one by one in the order written, so a later variable can use an earlier one.
        for (const auto& [name, text] : element.attributes) {
            if (name != "if") scope.Set(name, scope.Argument(text));
        }
        return {};
    }

    Drawing Repeat(const Element& element, Scope& scope, Content* content) {
        const std::string* list = element.Find("over");
        const std::vector<Value> items = list ? Interpolate(*list, scope).Items() : std::vector<Value>();
        const double count = list ? static_cast<double>(items.size())  //
                                  : Interpolate(element.Require("count"), scope).Number();
        const std::string* index_name = element.Find("as");
        Drawing drawing;
        // A count that is not whole is rounded up: 2.5 gives the rounds 0, 1 and 2. Zero or less
        // gives none.
        for (int index = 0; index < count; ++index) {
            // A new scope for each round, so that nothing set in one is left over in the next.
            Scope round = scope.Open();
            round.Set(index_name ? *index_name : "i", index);
            if (list) round.Set("item", items[static_cast<size_t>(index)]);
            drawing.Add(DrawAll(element.children, round, content));
        }
        return drawing;
    }

    // Content sees the variables of the place where it was written first, and the template's after those.
    Drawing DrawContent(const Element& element, const Scope& scope, Content* content) {
        if (!content) throw ArtError("<content/> belongs in a template");
        // Marked even if the call has no children, and before they are drawn; DrawTemplate adds
        // the children itself when no <content/> was met.
        content->is_drawn = true;
        // Hands on the outer content, not this one. Otherwise a <content/> written among the
        // call's children would draw itself without end.
        const Drawing drawing = DrawAll(content->elements, content->scope.Open(&scope), content->outer);
        const std::string* layers = element.Find("layers");
        return layers ? drawing.Pick(*layers) : drawing;
    }

    Drawing DrawIcon(const Element& element, Scope& scope) {
        std::string name = Interpolate(element.Require("name"), scope).Text();
        const size_t colon = name.find(':');
        // A set before the colon wins over the `set` attribute, which is needed only when there is
        // no colon. With "own:star" the set is "own" and the template "star" is drawn.
        const std::string set = colon == std::string::npos ? element.Require("set") : name.substr(0, colon);
        if (colon != std::string::npos) name.erase(0, colon + 1);
        if (set == "own") return DrawTemplate({name, {}, {}, element.where}, scope, nullptr);
        const std::filesystem::path file = icons_ / set / (name + ".svg");
        if (!std::filesystem::exists(file)) throw ArtError("there is no icon '" + set + ":" + name + "'");
        return Drawing(ReadFile(file));
    }

    // Another sprite's recipe, with this call's arguments and content added to its own.
    Drawing DrawSprite(const Element& element, Scope& scope, Content* content) {
        const std::string path = Interpolate(element.Require("of"), scope).Text();
        const auto entry = sources_.recipe_index.find(path);
        if (entry == sources_.recipe_index.end()) throw ArtError("there is no sprite '" + path + "'");
        const Recipe& recipe = sources_.recipes[entry->second];

        // A copy, since the recipe is shared and the changes below belong to this call alone.
        Element call = recipe.call;
        for (const auto& [name, text] : element.attributes) {
            // Evaluated here, in the caller's scope, because the call is later drawn in `inner`,
            // where the recipe's variables are set and may hide the caller's.
            if (name != "of" && name != "if") call.Set({name, scope.Argument(text).Text()});
        }
        call.children.insert(call.children.end(), element.children.begin(), element.children.end());
        Scope inner = scope.Open();
        for (const auto& [name, value] : recipe.variables) inner.Set(name, value);
        return Draw(call, inner, content);
    }

    // A call whose template is named by a value; "none" draws nothing.
    Drawing DrawChosen(const Element& element, Scope& scope, Content* content) {
        const Value part = Interpolate(element.Require("part"), scope);
        if (!part.IsTrue()) return {};
        Element call = element;
        call.name = part.Text();
        // Must go, or DrawTemplate would take it for an argument and refuse it if the template has
        // no such parameter.
        std::erase_if(call.attributes, [](const Attribute& attribute) { return attribute.name == "part"; });
        return DrawTemplate(call, scope, content);
    }

    Drawing DrawSvg(const Element& element, Scope& scope, Content* content) {
        // Filter steps have a `scale` of their own.
        const bool can_be_placed = !element.name.starts_with("fe");
        std::string tag = "<" + element.name;
        Sources::ByName<Value> placement;
        for (const Attribute& attribute : element.attributes) {
            if (can_be_placed && IsPlacement(attribute.name)) {
                placement[attribute.name] = Interpolate(attribute.text, scope);
            } else if (attribute.name != "if") {
                tag += FormatAttribute(attribute, scope);
            }
        }
        // Children may land in several layers, and Wrap then repeats this tag round each layer
        // that holds something. A <g> with parts in "back" and "main" becomes two groups.
        Drawing drawing = DrawAll(element.children, scope, content);
        drawing.Wrap(tag + ">", "</" + element.name + ">");
        const bool is_empty_group = element.name == "g" && !element.Find("id");
        // Nothing came from the children, so Wrap added nothing and the element is written as a
        // single closed tag in "main". A <g> without an id would show nothing and is left out.
        if (!is_empty_group && drawing.Flatten().empty()) drawing = Drawing(tag + "/>");
        Place(drawing, placement);
        return drawing;
    }

    Drawing DrawTemplate(const Element& call, Scope& scope, Content* outer_content) {
        const auto entry = sources_.templates.find(call.name);
        if (entry == sources_.templates.end()) throw ArtError("unknown template '" + call.name + "'");
        const Element& declaration = entry->second;

        std::vector<Value> positional;
        Sources::ByName<Value> named;
        Sources::ByName<Value> placement;
        std::string group;
        // The order of the cases matters: a template's own parameters come first, so it can take a
        // name that would otherwise move the part or go to the group round it.
        for (const Attribute& attribute : call.attributes) {
            const std::string& name = attribute.name;
            if (name.empty()) {
                positional.push_back(scope.Argument(attribute.text));
            } else if (IsParameter(declaration, name)) {
                named[name] = scope.Argument(attribute.text);
            } else if (IsPlacement(name)) {
                placement[name] = Interpolate(attribute.text, scope);
            } else if (IsAmong(kPaints, name) || IsAmong(kGroupAttributes, name)) {
                group += FormatAttribute(attribute, scope);
            } else if (name != "if" && name != "size" && name != "box") {
                // A misspelt argument stops the bake here. `size` and `box` are let through
                // because OfferCanvas reads them.
                throw ArtError("'" + call.name + "' has no parameter '" + name + "'");
            }
        }
        Scope inner = scope.Bind(declaration, std::move(positional), std::move(named));
        // The call goes first and so wins over the template's own size and box. Both come before
        // the drawing of the children, which gives outer templates their say before inner ones.
        // The template's values are read in `inner` and can use its parameters.
        OfferCanvas(call, scope);
        OfferCanvas(declaration, inner);

        Content content{call.children, scope, outer_content};
        Drawing drawing = DrawAll(declaration.children, inner, &content);
        // A template without <content/> gets the call's children painted over its own in each
        // layer. They see the caller's variables, then the template's.
        if (!content.is_drawn) drawing.Add(DrawAll(call.children, scope.Open(&inner), outer_content));
        if (!group.empty()) drawing.Wrap("<g" + group + ">", "</g>");
        Place(drawing, placement);
        return drawing;
    }

    const Sources& sources_;
    const std::filesystem::path& icons_;
    std::string defs_;
    // Ids already written to defs_.
    std::set<std::string> def_ids_;
    std::optional<Value> size_;
    std::optional<Value> box_;
    bool is_canvas_settled_ = false;
    bool is_crop_ = false;
};

}  // namespace

// Definitions and canvas must start empty for each picture, hence a new Composer each time.
Picture Compose(const Recipe& recipe, const Sources& sources, const std::filesystem::path& icons) {
    return Composer(sources, icons).Run(recipe);
}
