#include "data/xml_file.h"

#include <tinyxml2.h>

#include <cstdio>

#include "platform/files.h"
#include "platform/message_box.h"

namespace catalogue {

namespace {

// The library's printer with its own attribute writing: the same entities
// for the markup characters, and a character reference for every byte
// below a blank. Bytes from 0x80 up are written as they are, so names that
// are not UTF-8 come back byte for byte.
class ExactAttributePrinter : public tinyxml2::XMLPrinter {
public:
    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override {
        tinyxml2::XMLPrinter::VisitEnter(element, nullptr);  // opens the element
        for (; attribute; attribute = attribute->Next()) {
            Putc(' ');
            Write(attribute->Name());
            Write("=\"");
            writeValue(attribute->Value());
            Putc('"');
        }
        return true;
    }

private:
    void writeValue(const char* value) {
        for (const char* p = value; *p; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            switch (c) {
                case '&': Write("&amp;"); break;
                case '<': Write("&lt;"); break;
                case '>': Write("&gt;"); break;
                case '"': Write("&quot;"); break;
                case '\'': Write("&apos;"); break;
                default:
                    if (c < 0x20) {
                        char ref[8];
                        std::snprintf(ref, sizeof ref, "&#%u;", static_cast<unsigned>(c));
                        Write(ref);
                    } else {
                        Putc(static_cast<char>(c));
                    }
            }
        }
    }
};

}  // namespace

bool loadXmlFile(const std::string& path, tinyxml2::XMLDocument& doc) {
    std::string text;
    if (platform::readWholeFile(path, text, kMaxXmlFileBytes) != platform::ReadResult::Ok) return false;
    // An empty file counts as unreadable; a document of comments alone parses.
    return doc.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
}

std::string printXmlDocument(const tinyxml2::XMLDocument& doc) {
    ExactAttributePrinter printer;
    doc.Print(&printer);
    return printer.CStr();
}

void reportUnreadableFile(const std::string& path) {
    MessageBoxA(nullptr, "Error opening file for reading", path.c_str(), MB_OK);
}

}  // namespace catalogue
