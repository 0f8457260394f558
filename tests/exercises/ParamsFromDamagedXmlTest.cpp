// Parameter records read from a damaged XML file: bytes that are no UTF-8 in a list
// attribute once ended the program (found by params_xml_fuzz).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "params/ImageParams.hpp"

TEST(ParamsFromDamagedXml, ATextureNameListWithBytesThatAreNoUtf8IsReadNotThrown) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<image textureName=\"a,\xBD\xFF,b\"/>"));
  std::vector<pugi::xml_node> elements{doc.first_child()};
  ebook::ImageParams p = ebook::ImageParams::fromXMLAttributes(elements);
  // The list reads as its text, the bad bytes as replacement characters.
  EXPECT_NE(p.textureName().find("\"\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos) << p.textureName();
}
