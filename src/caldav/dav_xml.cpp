/*
 * Parses WebDAV and CalDAV multistatus and error bodies with libxml2 into DavResponse and
 * Multistatus records, and builds the request bodies for PROPFIND, sync-collection,
 * calendar-multiget and MKCALENDAR. Parsing starts in readXml, which refuses oversize bodies, DTDs
 * and documents without a root. It then walks element children by namespace URI and local name.
 * parseMultistatus hands each DAV:response to readResponse, which records every property's
 * propstat status and lets readProperty fill values only from 2xx propstats. Building goes through
 * RequestDoc, which declares the "d" and "c" prefixes once on the root so every added element
 * reuses them. Each libxml2 document is held by a Doc, so it is freed on every return path.
 */
#include "caldav/dav_xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <climits>
#include <cstring>
#include <memory>

#include "caldav/dav_url.h"

namespace lumo {

namespace {

// Deleter that lets unique_ptr release a parsed or built document with xmlFreeDoc on every exit.
struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// Null yields an empty view, so absent names, hrefs or attribute values compare equal to empty
// instead of being dereferenced; a non-null pointer is read up to its terminating zero.
std::string_view view(const xmlChar* text)
{
    return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
}

// Reinterprets a C string as libxml2's xmlChar pointer; nothing is copied or converted.
const xmlChar* xml(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

// Matches on namespace URI, not prefix, so <d:href> and <D:href> both match DAV: href; an element
// with no namespace never matches, even when its local name fits.
bool isElement(const xmlNode* node, std::string_view ns, std::string_view name)
{
    return node->type == XML_ELEMENT_NODE && node->ns != nullptr && view(node->ns->href) == ns &&
           view(node->name) == name;
}

// The element children of `node`.
std::vector<const xmlNode*> children(const xmlNode* node)
{
    std::vector<const xmlNode*> found;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        // Text, comment and processing-instruction nodes are skipped, so callers see elements
        // only.
        if (child->type == XML_ELEMENT_NODE)
            found.push_back(child);
    }
    return found;
}

// The first matching element child wins; later duplicates are ignored, e.g. only the first
// DAV:href inside a calendar-home-set is read.
const xmlNode* child(const xmlNode* node, std::string_view ns, std::string_view name)
{
    for (const xmlNode* c : children(node)) {
        if (isElement(c, ns, name))
            return c;
    }
    return nullptr;
}

// The text and CDATA directly inside `node`; entity references are never
// followed.
std::string rawText(const xmlNode* node)
{
    std::string text;
    for (const xmlNode* c = node->children; c != nullptr; c = c->next) {
        // Child elements and comments are skipped, so text nested inside inner elements is not
        // included.
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
            text += view(c->content);
    }
    return text;
}

// Strips spaces, tabs, CR and LF at both ends, and all-blank input gives an empty string; e.g. "\n
// abc \n" has first 3 and last 5, so substr(3, 3) gives "abc".
std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::string text(const xmlNode* node)
{
    return trimmed(rawText(node));
}

// Percent-decoded, trimmed text of the first DAV:href child; empty when there is none.
std::string hrefIn(const xmlNode* node)
{
    const xmlNode* href = child(node, kDavNs, "href");
    return href == nullptr ? std::string() : percentDecode(text(href));
}

// "HTTP/1.1 404 Not Found" -> 404; 0 when unreadable.
int statusCode(const xmlNode* status)
{
    if (status == nullptr)
        return 0;
    const std::string line = text(status);
    const std::size_t space = line.find(' ');
    if (space == std::string::npos)
        return 0;
    int code = 0;
    // Reads exactly the three characters after the first space; for "HTTP/1.1 404 Not Found" the
    // space is at 8, first points at "404", and from_chars stops at first+3.
    const char* first = line.data() + space + 1;
    // Clamped to the end of the line, so a short line such as "HTTP/1.1 20" is not read past; end
    // then falls short of first+3 and the result is 0.
    const char* last = std::min(first + 3, line.data() + line.size());
    const auto [end, error] = std::from_chars(first, last, code);
    // Partial parses and values outside 100–599 both give 0.
    return error == std::errc() && end == first + 3 && code >= 100 && code <= 599 ? code : 0;
}

// Clark notation, e.g. "DAV:" and "getetag" give "{DAV:}getetag"; has() builds the same key to
// look up propertyStatus.
std::string key(std::string_view ns, std::string_view name)
{
    return "{" + std::string(ns) + "}" + std::string(name);
}

// Fills the field of a property it knows; unknown properties are kept only in propertyStatus.
// Calendar data keeps its raw, untrimmed text, unlike the others.
void readProperty(const xmlNode* prop, DavResponse& response)
{
    if (isElement(prop, kDavNs, "getetag")) {
        response.etag = text(prop);
    } else if (isElement(prop, kCalDavNs, "calendar-data")) {
        response.calendarData = rawText(prop);
    } else if (isElement(prop, kDavNs, "displayname")) {
        response.displayName = text(prop);
    } else if (isElement(prop, kDavNs, "resourcetype")) {
        // Both flags are overwritten, so a later resourcetype in another 2xx propstat replaces the
        // earlier values.
        response.collection = child(prop, kDavNs, "collection") != nullptr;
        response.calendar = child(prop, kCalDavNs, "calendar") != nullptr;
    } else if (isElement(prop, kCalDavNs, "supported-calendar-component-set")) {
        for (const xmlNode* comp : children(prop)) {
            if (!isElement(comp, kCalDavNs, "comp"))
                continue;
            // xmlGetNoNsProp returns an owned copy or null; a comp without a name attribute adds
            // an empty string, and the copy is freed once emplace_back has copied it into a
            // std::string.
            xmlChar* name = xmlGetNoNsProp(comp, xml("name"));
            response.components.emplace_back(view(name));
            xmlFree(name);
        }
    } else if (isElement(prop, kDavNs, "sync-token")) {
        response.syncToken = text(prop);
    } else if (isElement(prop, kDavNs, "current-user-principal")) {
        response.principalHref = hrefIn(prop);
    } else if (isElement(prop, kCalDavNs, "calendar-home-set")) {
        response.homeHref = hrefIn(prop);
    }
}

// The response's own status comes only from a direct DAV:status child. Each propstat's status is
// read separately and tags every property listed under its prop.
DavResponse readResponse(const xmlNode* node)
{
    DavResponse response;
    response.href = hrefIn(node);
    response.status = statusCode(child(node, kDavNs, "status"));
    for (const xmlNode* propstat : children(node)) {
        if (!isElement(propstat, kDavNs, "propstat"))
            continue;
        const int status = statusCode(child(propstat, kDavNs, "status"));
        const xmlNode* props = child(propstat, kDavNs, "prop");
        if (props == nullptr)
            continue;
        for (const xmlNode* prop : children(props)) {
            // A property with no namespace is keyed as "{}name".
            const std::string_view ns = prop->ns == nullptr ? std::string_view() : view(prop->ns->href);
            // A property named in several propstats keeps the status of the last one.
            response.propertyStatus[key(ns, view(prop->name))] = status;
            // A 404 propstat for displayname leaves displayName empty while propertyStatus still
            // records 404.
            if (status >= 200 && status < 300)
                readProperty(prop, response);
        }
    }
    return response;
}

// A document without DTD, or nothing.
Doc readXml(std::string_view body)
{
    // libxml2's globals are set up once, before any thread parses.
    static const bool initialised = (xmlInitParser(), true);
    // Bodies over kMaxXmlBytes, or too long for xmlReadMemory's int length, are refused before
    // parsing.
    if (!initialised || body.size() > kMaxXmlBytes || body.size() > INT_MAX)
        return nullptr;
    // No XML_PARSE_NOENT, DTDLOAD or HUGE: entities stay unexpanded, nothing
    // outside is read, and libxml2's depth and size limits hold.
    Doc doc(xmlReadMemory(body.data(), static_cast<int>(body.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    // Any internal or external DTD subset rejects the document, so no entity declarations can be
    // present; a document without a root element also yields nothing.
    if (!doc || doc->intSubset != nullptr || doc->extSubset != nullptr || xmlDocGetRootElement(doc.get()) == nullptr)
        return nullptr;
    return doc;
}

// A request document with "d" for DAV: and "c" for CalDAV on its root.
class RequestDoc {
public:
    // The root is created without a namespace, then both namespaces are declared on it and the
    // root is moved into the one named by ns.
    RequestDoc(const char* ns, const char* rootName) : m_doc(xmlNewDoc(xml("1.0")))
    {
        m_root = xmlNewDocNode(m_doc.get(), nullptr, xml(rootName), nullptr);
        xmlDocSetRootElement(m_doc.get(), m_root);
        m_dav = xmlNewNs(m_root, xml(kDavNs), xml("d"));
        m_calDav = xmlNewNs(m_root, xml(kCalDavNs), xml("c"));
        xmlSetNs(m_root, nsOf(ns));
    }
    xmlNode* root() const { return m_root; }
    // Adds a child element to parent in ns; null content gives an empty element, otherwise the
    // string's bytes up to its first zero become its text.
    xmlNode* add(xmlNode* parent, const char* ns, const char* name, const std::string* content = nullptr)
    {
        // xmlNewTextChild escapes the content.
        return xmlNewTextChild(parent, nsOf(ns), xml(name), content == nullptr ? nullptr : xml(content->c_str()));
    }
    // Serialises the whole document as UTF-8; the buffer libxml2 allocates is copied into a
    // std::string and then freed.
    std::string text() const
    {
        xmlChar* bytes = nullptr;
        int size = 0;
        xmlDocDumpMemoryEnc(m_doc.get(), &bytes, &size, "UTF-8");
        std::string out(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
        xmlFree(bytes);
        return out;
    }

private:
    // Compares by content; any string other than kDavNs selects the CalDAV namespace.
    xmlNs* nsOf(const char* ns) const { return std::strcmp(ns, kDavNs) == 0 ? m_dav : m_calDav; }

    // Owns the document; m_root and both namespace pointers live inside it and are freed with it.
    Doc m_doc;
    xmlNode* m_root = nullptr;
    xmlNs* m_dav = nullptr;
    xmlNs* m_calDav = nullptr;
};

} // namespace

// True only for a property whose propstat was 2xx; a property that was not reported, or whose
// status was unreadable (0), gives false.
bool DavResponse::has(std::string_view ns, std::string_view name) const
{
    const auto found = propertyStatus.find(key(ns, name));
    return found != propertyStatus.end() && found->second >= 200 && found->second < 300;
}

// Top-level DAV:sync-token children set syncToken, with the last one winning; other children of
// the root are ignored.
std::optional<Multistatus> parseMultistatus(std::string_view body)
{
    const Doc doc = readXml(body);
    if (!doc)
        return std::nullopt;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!isElement(root, kDavNs, "multistatus"))
        return std::nullopt;
    Multistatus result;
    for (const xmlNode* node : children(root)) {
        if (isElement(node, kDavNs, "response"))
            result.responses.push_back(readResponse(node));
        else if (isElement(node, kDavNs, "sync-token"))
            result.syncToken = text(node);
    }
    return result;
}

// Only direct children of a DAV:error root are checked; an unparsable body or any other root gives
// false.
bool errorNames(std::string_view body, std::string_view ns, std::string_view name)
{
    const Doc doc = readXml(body);
    if (!doc)
        return false;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    return isElement(root, kDavNs, "error") && child(root, ns, name) != nullptr;
}

// E.g. {DAV:, getetag} gives a propfind root holding d:prop with an empty d:getetag.
std::string propfindBody(const std::vector<DavName>& properties)
{
    RequestDoc doc(kDavNs, "propfind");
    xmlNode* prop = doc.add(doc.root(), kDavNs, "prop");
    for (const DavName& property : properties)
        doc.add(prop, property.ns, property.name);
    return doc.text();
}

// An empty token is still sent, as an empty sync-token element, which the collection code treats
// as the start of a full sync.
std::string syncCollectionBody(const std::string& syncToken)
{
    RequestDoc doc(kDavNs, "sync-collection");
    doc.add(doc.root(), kDavNs, "sync-token", &syncToken);
    const std::string level = "1";
    doc.add(doc.root(), kDavNs, "sync-level", &level);
    xmlNode* prop = doc.add(doc.root(), kDavNs, "prop");
    doc.add(prop, kDavNs, "getetag");
    doc.add(prop, kDavNs, "resourcetype");
    return doc.text();
}

// Hrefs go in as given, so callers pass percent-encoded paths.
std::string multigetBody(const std::vector<std::string>& hrefs)
{
    RequestDoc doc(kCalDavNs, "calendar-multiget");
    xmlNode* prop = doc.add(doc.root(), kDavNs, "prop");
    doc.add(prop, kDavNs, "getetag");
    doc.add(prop, kCalDavNs, "calendar-data");
    for (const std::string& href : hrefs)
        doc.add(doc.root(), kDavNs, "href", &href);
    return doc.text();
}

// Asks for a calendar limited to VEVENT components, named by displayName.
std::string mkcalendarBody(const std::string& displayName)
{
    RequestDoc doc(kCalDavNs, "mkcalendar");
    xmlNode* prop = doc.add(doc.add(doc.root(), kDavNs, "set"), kDavNs, "prop");
    doc.add(prop, kDavNs, "displayname", &displayName);
    xmlNode* comp = doc.add(doc.add(prop, kCalDavNs, "supported-calendar-component-set"), kCalDavNs, "comp");
    xmlNewProp(comp, xml("name"), xml("VEVENT"));
    return doc.text();
}

} // namespace lumo
