// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "parser.h"

#include <cstdint>
#include <limits>

namespace {

// Turns layout text into a tree of TLayoutNode by recursive descent. parseLayout runs one Parser
// over the text: document reads the root block, object calls itself for nested blocks, and value
// picks a reader by the first character. They all share one cursor, offset_ with position_, so
// each reader must stop exactly where the next one starts. Faults leave through fail, which throws
// at the cursor's position, so a partial tree never reaches the caller.
bool isIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdentifierPart(char c) { return isIdentifierStart(c) || isDigit(c); }

// Length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t utf8SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  std::uint32_t codePoint = 0;
  if (lead < 0x80) {
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  // Checked before the loop, so that a sequence cut off by the end of the text is refused rather
  // than read past.
  if (text.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return 0;
    }
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Indexed by length: the lowest code point that needs that many bytes. It refuses overlong
  // forms: C0 80 decodes to 0, which is below 0x80.
  constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < smallest[length] || codePoint > 0x10FFFF || surrogate) {
    return 0;
  }
  return length;
}

class Parser {
public:
  explicit Parser(std::string_view text) : text_(text) {}

  TLayoutNode document() {
    skipSpace();
    TLayoutNode root = object();
    skipSpace();
    if (!atEnd()) {
      fail("unexpected text after the last end");
    }
    return root;
  }

private:
  static constexpr int maxDepth = 16;

  TLayoutNode object() {
    // The root counts as depth 1, so 16 levels pass and the 17th fails, which bounds the recursion
    // whatever the text holds.
    if (++depth_ > maxDepth) {
      fail("objects nested too deeply");
    }
    TLayoutNode node;
    // Both callers have skipped the space before the block, so this is the place of the word
    // "object" itself.
    node.where = position_;
    expectWord("object");
    node.name = identifier("a component name");
    skipSpace();
    expect(':');
    node.className = identifier("a class name");
    for (;;) {
      skipSpace();
      if (atEnd()) {
        fail("missing end of object " + node.name);
      }
      const Mark where = mark();
      std::string word = dottedIdentifier("a property, object or end");
      // The whole dotted name is compared, so "end.x" would still be read as a property name.
      if (word == "end") {
        break;
      }
      if (word == "object") {
        // The nested call expects to read the word "object" itself, so the cursor goes back to its
        // start.
        restart(where);
        node.children.push_back(object());
        continue;
      }
      skipSpace();
      expect('=');
      skipSpace();
      // The position kept is that of the property's name, not of its value, so later errors about
      // the value point to the name.
      node.properties.emplace_back(node.name, std::move(word), value(), where.position);
    }
    --depth_;
    return node;
  }

  // Expects the cursor on the value's first character; the space before it is the caller's to
  // skip.
  TLayoutValue value() {
    if (atEnd()) {
      fail("expected a value");
    }
    const char c = peek();
    if (c == '\'') {
      return string();
    }
    if (c == '-' || isDigit(c)) {
      return number();
    }
    if (c == '[') {
      return set();
    }
    if (isIdentifierStart(c)) {
      return TIdentifier{identifier("a value")};
    }
    fail("expected a value");
  }

  std::string string() {
    std::string result;
    advance();
    for (;;) {
      if (atEnd() || peek() == '\n' || peek() == '\r') {
        fail("unterminated string");
      }
      const char c = peek();
      if (c == '\'') {
        // A doubled quote stands for one: the first is dropped here and the second is appended
        // below like any other character, so 'it''s' gives it's. A quote followed by anything
        // else, or by the end of the text, closes the string.
        advance();
        if (atEnd() || peek() != '\'') {
          return result;
        }
      } else if (static_cast<unsigned char>(c) < 0x20) {
        fail("control character in string");
      }
      const std::size_t length = utf8SequenceLength(text_.substr(offset_));
      if (length == 0) {
        fail("invalid UTF-8 in string");
      }
      result.append(text_.substr(offset_, length));
      for (std::size_t i = 0; i < length; ++i) {
        advance();
      }
    }
  }

  std::int64_t number() {
    const Mark start = mark();
    const bool negative = peek() == '-';
    if (negative) {
      advance();
    }
    if (atEnd() || !isDigit(peek())) {
      fail("expected digits");
    }
    // Held in 64 bits, so that limit + 1 does not overflow.
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    while (!atEnd() && isDigit(peek())) {
      magnitude = magnitude * 10 + (peek() - '0');
      // Tested at each digit, so magnitude stays far from the 64-bit limit however many digits
      // follow. One above the limit is let through here because -2147483648 is valid; without the
      // minus sign it is refused after the loop.
      if (magnitude > limit + 1) {
        restart(start);
        fail("number out of range");
      }
      advance();
    }
    if (!atEnd() && isIdentifierPart(peek())) {
      fail("unexpected character in number");
    }
    if (!negative && magnitude > limit) {
      restart(start);
      fail("number out of range");
    }
    return negative ? -magnitude : magnitude;
  }

  // Accepts "[]" as an empty set. Members keep their order and duplicates, and a comma must be
  // followed by another member, so "[a,]" fails.
  TIdentifierSet set() {
    TIdentifierSet items;
    advance();
    skipSpace();
    if (!atEnd() && peek() == ']') {
      advance();
      return items;
    }
    for (;;) {
      skipSpace();
      items.push_back(identifier("a set member"));
      skipSpace();
      if (!atEnd() && peek() == ']') {
        advance();
        return items;
      }
      expect(',');
    }
  }

  std::string identifier(const char* expected) {
    // Skipped before the test, so that an error points to the offending character and not to the
    // space before it.
    skipSpace();
    if (atEnd() || !isIdentifierStart(peek())) {
      fail(std::string("expected ") + expected);
    }
    const std::size_t start = offset_;
    while (!atEnd() && isIdentifierPart(peek())) {
      advance();
    }
    return std::string(text_.substr(start, offset_ - start));
  }

  std::string dottedIdentifier(const char* expected) {
    std::string result = identifier(expected);
    // The dot must follow the name directly, but identifier skips space after it, so "Font. Name"
    // is read as "Font.Name".
    while (!atEnd() && peek() == '.') {
      advance();
      result += '.';
      result += identifier("a name after the dot");
    }
    return result;
  }

  void expectWord(const char* word) {
    const Mark where = mark();
    if (identifier(word) != word) {
      restart(where);
      fail(std::string("expected ") + word);
    }
  }

  void expect(char c) {
    if (atEnd() || peek() != c) {
      fail(std::string("expected '") + c + "'");
    }
    advance();
  }

  void skipSpace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n')) {
      advance();
    }
  }

  [[nodiscard]] bool atEnd() const { return offset_ >= text_.size(); }
  // Does no bounds check: call it only after atEnd has returned false.
  [[nodiscard]] char peek() const { return text_[offset_]; }

  void advance() {
    if (text_[offset_] == '\n') {
      ++position_.line;
      position_.column = 1;
    } else if ((static_cast<unsigned char>(text_[offset_]) & 0xC0) != 0x80) {
      // UTF-8 continuation bytes do not count, so columns are code points: a two-byte letter moves
      // offset_ by 2 and column by 1.
      ++position_.column;
    }
    ++offset_;
  }

  struct Mark {
    std::size_t offset;
    TSourcePosition position;
  };
  [[nodiscard]] Mark mark() const { return {offset_, position_}; }

  // Goes back to an earlier place, to read it again or to point an error at its start.
  void restart(Mark where) {
    offset_ = where.offset;
    position_ = where.position;
  }

  [[noreturn]] void fail(const std::string& what) const { throw TLayoutError(position_, what); }

  std::string_view text_;
  std::size_t offset_ = 0;
  TSourcePosition position_;
  int depth_ = 0;
};

}  // namespace

TLayoutNode parseLayout(std::string_view text) { return Parser(text).document(); }
