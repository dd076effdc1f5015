/*
 * Turns a parsed layout into plain nodes and components by walking the tree recursively.
 * ExpandFile first moves a file's definitions into a Library, then ExpandAll runs Expand on what
 * remains and joins the results, since one element may become none, one or several. Expand
 * resolves the element's own attributes with ResolveHead, then picks a path by tag: slot, repeat,
 * include, template or plain element. Templates and includes are expanded in a context of their
 * own, and Customise then applies what the user wrote on them. The Context passed down carries the
 * library, the variables, the slot and the nesting depth.
 */
#include "engine/layout/expand.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/layout/attributes.h"
#include "engine/layout/library.h"
#include "engine/layout/shorthand.h"

namespace Layouts {

namespace {

using Elements = std::vector<Element>;

// Only a template or file that contains itself gets this deep.
constexpr int kMaxNesting = 32;

// What an element is expanded against. Copies have their own variables but share the list behind
// `slot`, so children taken through one copy are gone for the others.
struct Context {
    const Library* library = nullptr;
    std::map<std::string, std::string, std::less<>> variables;
    Elements* slot = nullptr;  // the children given to the template being expanded, until <slot/> takes them
    int nesting = 0;
};

Elements ExpandAll(const Elements& elements, const Context& context);

// An index past the end is limited to the end, so the elements are then appended.
void Insert(Elements& into, size_t index, Elements elements) {
    into.insert(into.begin() + static_cast<ptrdiff_t>(std::min(index, into.size())),
                std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end()));
}

void Append(Elements& into, Elements elements) { Insert(into, into.size(), std::move(elements)); }

// Nodes go where the element keeps its children; components stay with the element itself.
void AddChildren(Element& element, Elements children) {
    for (Element& child : children)
        (child.IsNode() ? ChildHolder(element) : element).children.push_back(std::move(child));
}

// Replaces $name and ${name}; $$ is a dollar sign.
std::string Substitute(const Attribute& attribute, const Context& context) {
    // With x=1 and y=2, "a$$b${x}c$y" gives "a$b1c2". Values go straight to `out` and are not
    // scanned again, so a dollar sign inside a value stays as it is. An unknown name is logged and
    // adds nothing.
    std::string out;
    std::string_view rest = attribute.value;
    for (size_t dollar = rest.find('$'); dollar != rest.npos; dollar = rest.find('$')) {
        out += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        if (rest.starts_with('$')) {
            out += '$';
            rest.remove_prefix(1);
            continue;
        }
        const bool braced = rest.starts_with('{');
        if (braced) rest.remove_prefix(1);
        // Braces are needed when a letter, digit or underscore follows: "$ipx" looks up "ipx",
        // while "${i}px" looks up "i".
        const auto ends_name = [&](unsigned char c) { return braced ? c == '}' : !std::isalnum(c) && c != '_'; };
        const std::string_view name(rest.begin(), std::ranges::find_if(rest, ends_name));
        // Adding `braced` also skips the closing brace. The limit covers a brace that is not
        // closed, where the name runs to the end of the text.
        rest.remove_prefix(std::min(rest.size(), name.size() + braced));

        if (const auto found = context.variables.find(name); found != context.variables.end())
            out += found->second;
        else
            LayoutError(attribute.where, "no parameter $" + std::string(name));
    }
    return out.append(rest);
}

// The element's own attributes with their parameters filled in, or nothing when `if` or `unless` leaves it out.
// An attribute that comes out empty is dropped, which is how a template's parameter can be optional.
std::optional<Element> ResolveHead(const Element& element, const Context& context) {
    Element head{element.tag, element.where, {}, {}};
    for (const Attribute& attribute : element.attributes) {
        std::string value = Substitute(attribute, context);
        if (attribute.name == "if" || attribute.name == "unless") {
            // Only an empty value and "false" count as not holding; "0" holds. So if="$icon"
            // leaves the element out when icon is empty.
            const bool holds = !value.empty() && value != "false";
            if (holds != (attribute.name == "if")) return std::nullopt;
        } else if (!value.empty() || attribute.value.empty()) {
            head.attributes.push_back({attribute.name, std::move(value), attribute.where});
        }
    }
    // Styles come after substitution, so style="$look" can choose a style through a parameter.
    head.attributes = context.library->WithStyles(head.attributes);
    return head;
}

// Takes out every attribute of that name, and gives the value of the last, which is the one that holds.
std::optional<std::string> TakeValue(Element& head, std::string_view name) {
    // Duplicates are expected here: WithStyles lists what styles give before what is written on
    // the element, so the last entry is the written one.
    std::optional<std::string> value;
    while (std::optional<Attribute> attribute = head.Take(name)) value = std::move(attribute->value);
    return value;
}

Element* FindInner(Element& root, std::string_view path, std::string_view where) {
    Element* element = &root;
    // "Row/Icon" steps from the root to its child Row and then to that one's child Icon. An empty
    // path or "." stays at the root. After a failed step the loop does nothing more, and the whole
    // path is logged once.
    for (const std::string_view name : ListItems(path, '/'))
        if (element && name != ".") element = element->FindChild(name);
    if (!element) LayoutError(where, "no inner node " + std::string(path));
    return element;
}

// <set path="..."> overrides an inner node's attributes and adds children to it.
void ApplySet(Element& root, Element head, Elements children, const Library& library) {
    // `path` and `insert-at` are taken out of the head so that Override does not put them on the
    // target.
    Element* target = FindInner(root, TakeValue(head, "path").value_or("."), head.where);
    if (!target) return;
    // The index may be a sum; one that cannot be evaluated, or is negative, becomes 0. "1" puts
    // the children before the present second child. This goes straight into the target's own list,
    // without the sorting that AddChildren does.
    if (const std::optional<std::string> index = TakeValue(head, "insert-at"))
        Insert(target->children, static_cast<size_t>(std::max(0.f, Evaluate(*index).value_or(0))), std::move(children));
    else
        AddChildren(*target, std::move(children));
    Override(*target, head.attributes, library);
}

void ApplyRemove(Element& root, const Element& head) {
    const std::string_view path = head.Value("path");
    const size_t slash = path.rfind('/');
    const Element* target = FindInner(root, path, head.where);
    // A path that leads to the root removes nothing.
    if (!target || target == &root) return;
    Elements& siblings = slash == path.npos ? root.children : FindInner(root, path.substr(0, slash), "")->children;
    // Compares addresses, not names, so a sibling with the same name stays.
    std::erase_if(siblings, [target](const Element& sibling) { return &sibling == target; });
}

bool IsEdit(const Element& element) { return element.tag == "set" || element.tag == "remove"; }

// Gives the root of a template or file what its user asks for: more children, attributes, and edits of inner nodes.
void Customise(Element& root, const Element& head, Elements children, const Element& use, const Context& context) {
    // Children go in first so that the edits below can find them by name. Edits run in the order
    // written, each seeing the result of those before it, and their $names are those of the user,
    // not of the template.
    AddChildren(root, std::move(children));
    Override(root, head.attributes, *context.library);
    for (const Element& edit : use.children) {
        std::optional<Element> edit_head = IsEdit(edit) ? ResolveHead(edit, context) : std::nullopt;
        if (!edit_head) continue;
        if (edit.tag == "remove")
            ApplyRemove(root, *edit_head);
        else
            ApplySet(root, std::move(*edit_head), ExpandAll(edit.children, context), *context.library);
    }
}

Elements ExpandGivenChildren(const Element& use, const Context& context) {
    Elements given;
    // Edits are left out because Customise handles them once the root exists.
    std::ranges::remove_copy_if(use.children, std::back_inserter(given), IsEdit);
    return ExpandAll(given, context);
}

Elements ExpandTemplate(const std::string& name, Element head, const Element& use, const Context& context) {
    const Library::Definition definition = context.library->Find("template", name);
    if (!definition.element) {
        LayoutError(use.where, "no template " + name);
        return {};
    }
    // Expanded in the user's context, so a <slot/> among these children refers to the template
    // that the use stands in, not to the one being used.
    Elements given = ExpandGivenChildren(use, context);
    // The template starts with its declared parameters only and does not see its user's variables.
    // Its names are looked up from the library that defined it.
    Context inner{definition.library, {}, &given, context.nesting + 1};
    // Taking each parameter out of the head leaves only the attributes meant for the root, which
    // Customise applies. A parameter that was not passed gets its declared default.
    for (const Attribute& parameter : definition.element->attributes)
        inner.variables[parameter.name] = TakeValue(head, parameter.name).value_or(parameter.value);

    Elements roots = ExpandAll(definition.element->children, inner);
    if (roots.size() != 1) {
        LayoutError(definition.element->where, "a template holds exactly one element");
        return {};
    }
    if (roots[0].IsNode() && !roots[0].Find("name")) roots[0].Set({"name", name, use.where});
    // If no <slot/> took the children, they are still in `given` and go to the root.
    Customise(roots[0], head, std::move(given), use, context);
    return roots;
}

// Definitions are taken before anything is expanded, so a file may use them above the place where
// they stand. The library can end with this call because the result holds its own copies. No
// variables are passed in from an including file.
Elements ExpandFile(Elements top_elements, const Library& outer, int nesting) {
    Library library(&outer);
    library.TakeDefinitions(top_elements);
    return ExpandAll(top_elements, {&library, {}, nullptr, nesting});
}

Elements ExpandInclude(Element head, const Element& include, const Context& context) {
    const std::string file = TakeValue(head, "file").value_or("");
    Elements roots = ExpandFile(ReadLayoutFile(file, include.where), *context.library, context.nesting + 1);
    // Only the first top element receives the attributes, children and edits; the others are
    // returned as they are.
    if (!roots.empty()) Customise(roots[0], head, ExpandGivenChildren(include, context), include, context);
    return roots;
}

// The context is a copy, so the counter and `item` end with the repeat. With from="2" and
// count="3", `i` is 2, 3 and 4.
Elements ExpandRepeat(const Element& head, const Element& repeat, Context context) {
    Attributes attributes(head);
    const std::string each = attributes.Text("each");
    const std::vector<std::string_view> items = ListItems(each, ',');
    // A list in `each` decides the count. `count` is then not read, so ReportUnread logs it if it
    // was written as well.
    const int count = items.empty() ? attributes.Whole("count", 0) : static_cast<int>(items.size());
    const int first = attributes.Whole("from", 0);
    const std::string counter = attributes.Text("var", "i");
    attributes.ReportUnread();

    Elements out;
    for (int i = 0; i < count; ++i) {
        context.variables[counter] = std::to_string(first + i);
        if (!items.empty()) context.variables["item"] = items[static_cast<size_t>(i)];
        Append(out, ExpandAll(repeat.children, context));
    }
    return out;
}

Elements Expand(const Element& element, const Context& context) {
    // Nesting grows by one per template or include, not per child, so ordinary deep trees do not
    // reach the limit.
    if (context.nesting > kMaxNesting) {
        LayoutError(element.where, "a template or file contains itself");
        return {};
    }
    std::optional<Element> head = ResolveHead(element, context);
    if (!head) return {};

    // Empties the shared list as it returns it, so a second <slot/>, or a later turn of a repeat,
    // gets nothing.
    if (element.tag == "slot" && context.slot) return std::exchange(*context.slot, {});
    if (element.tag == "repeat") return ExpandRepeat(*head, element, context);
    if (element.tag == "include") return ExpandInclude(std::move(*head), element, context);
    if (element.tag == "use") {
        // Read into a local first, because the head is moved away in the call below.
        const std::string name = TakeValue(*head, "template").value_or("");
        return ExpandTemplate(name, std::move(*head), element, context);
    }
    if (std::isupper(static_cast<unsigned char>(element.tag.front())))
        return ExpandTemplate(element.tag, std::move(*head), element, context);

    Elements out;
    out.push_back(MakeElement(element.tag, element.where, ExpandAll(element.children, context), *context.library));
    Override(out[0], head->attributes, *context.library);
    return out;
}

Elements ExpandAll(const Elements& elements, const Context& context) {
    Elements out;
    for (const Element& element : elements) Append(out, Expand(element, context));
    return out;
}

}  // namespace

std::vector<Element> ExpandLayout(std::vector<Element> top_elements) {
    return ExpandFile(std::move(top_elements), Library::Kit(), 0);
}

}  // namespace Layouts
