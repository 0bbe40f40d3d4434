/*
 * Parses an XML document with pugixml and copies the result into a tree of plain XmlElement
 * values. ParseXml loads the text and reports syntax errors, then Convert walks the nodes
 * recursively. The lookup methods afterwards work on the copied tree alone, so the pugixml
 * document can be dropped when ParseXml returns.
 */
#include "engine/platform/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int kDeepestNesting = 100;

XmlElement Convert(const pugi::xml_node& node, std::string_view source, int depth) {
    // The document node has depth 0, so 100 nested elements pass and the 101st throws. This bounds
    // the recursion whatever the input.
    if (depth > kDeepestNesting) {
        throw XmlError(fmt::format("{}: elements are nested too deeply", source));
    }
    XmlElement element;
    element.name = node.name();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // If an attribute is repeated, its last value wins.
        element.attributes[attribute.name()] = attribute.value();
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, source, depth + 1));
        } else {
            // With the flags in ParseXml only character data and CDATA get here, because comments
            // and processing instructions are not parsed into nodes.
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

const XmlElement* XmlElement::FindLast(std::string_view childName) const {
    const auto found = std::find_if(children.rbegin(), children.rend(),
                                    [&](const XmlElement& child) { return child.name == childName; });
    return found == children.rend() ? nullptr : &*found;
}

const XmlElement& XmlElement::Last(std::string_view childName) const {
    const XmlElement* child = FindLast(childName);
    if (!child) {
        throw XmlError(fmt::format("<{}> has no <{}>", name, childName));
    }
    return *child;
}

const std::string& XmlElement::Attribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    if (found == attributes.end()) {
        throw XmlError(fmt::format("<{}> has no attribute \"{}\"", name, attributeName));
    }
    return found->second;
}

XmlElement ParseXml(std::string_view document, std::string_view source) {
    // Leaving out parse_escapes keeps references undecoded, and parse_fragment accepts input
    // without a root element.
    constexpr unsigned kVerbatim = pugi::parse_cdata | pugi::parse_ws_pcdata | pugi::parse_fragment;
    pugi::xml_document tree;
    const pugi::xml_parse_result result =
        tree.load_buffer(document.data(), document.size(), kVerbatim, pugi::encoding_utf8);
    if (!result) {
        const auto line = 1 + std::ranges::count(document.substr(0, static_cast<std::size_t>(result.offset)), '\n');
        throw XmlError(fmt::format("{}:{}: {}", source, line, result.description()));
    }
    return Convert(tree, source, 0);
}

}  // namespace engine
