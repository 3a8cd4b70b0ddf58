#include "framework/streaming/FormText.h"

#include <algorithm>
#include <charconv>

#include "framework/core/Scope.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "framework/system/Resources.h"

namespace tamsenvue {
namespace {

constexpr int kMaxDepth = 100;

bool IsWordChar(char c) {
  return c == '_' || c == '.' || c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

class TFormCompiler {
 public:
  TFormCompiler(std::string_view text, TStream& output) : FText(text), FWriter(output) {}

  void Run() {
    FWriter.Write(kComponentSignature.data(), kComponentSignature.size());
    Component(Word());
    if (Peek() != '\0' || FOffset < FText.size()) {
      Fail("the end");
    }
  }

 private:
  [[noreturn]] void Fail(std::string_view expected) const {
    const auto line = 1 + std::ranges::count(FText.substr(0, FOffset), '\n');
    throw EReadError(Format(L"Line %d of the layout: expected %s", line, expected));
  }

  // The next character after blanks and comments; 0 at the end.
  char Peek() {
    for (;;) {
      FOffset = std::min(FText.find_first_not_of(" \t\r\n", FOffset), FText.size());
      if (!FText.substr(FOffset).starts_with("//")) {
        return FOffset < FText.size() ? FText[FOffset] : '\0';
      }
      FOffset = FText.find('\n', FOffset);
    }
  }

  bool Skip(char c) {
    const bool found = Peek() == c;
    FOffset += found ? 1 : 0;
    return found;
  }

  void Expect(char c) {
    if (!Skip(c)) {
      Fail(std::string{'\'', c, '\''});
    }
  }

  std::string_view WordChars() {
    Peek();
    const std::size_t start = FOffset;
    while (FOffset < FText.size() && IsWordChar(FText[FOffset])) {
      ++FOffset;
    }
    return FText.substr(start, FOffset - start);
  }

  std::string_view Word() {
    const std::string_view word = WordChars();
    if (word.empty() || !std::in_range<std::uint8_t>(word.size())) {
      Fail("a name or a value");
    }
    return word;
  }

  auto Nested() {
    if (FDepth >= kMaxDepth) {
      Fail("less nesting");
    }
    return TScopedValue(FDepth, FDepth + 1);
  }

  // Elements with optional commas between them, up to the closing bracket.
  template <class Element>
  void Sequence(char close, Element element) {
    while (!Skip(close)) {
      element();
      Skip(',');
    }
  }

  void Component(std::string_view className) {
    const auto level = Nested();
    FWriter.WriteName(className);
    FWriter.WriteName(Peek() == '{' ? "" : Word());
    Expect('{');
    bool inChildren = false;
    while (!Skip('}')) {
      const std::string_view word = Word();
      if (Peek() != '=') {
        if (!std::exchange(inChildren, true)) {
          FWriter.WriteListEnd();
        }
        Component(word);
      } else if (inChildren) {
        Fail("the properties before the children");
      } else {
        Property(word);
      }
    }
    if (!inChildren) {
      FWriter.WriteListEnd();
    }
    FWriter.WriteListEnd();
  }

  void Property(std::string_view name) {
    FWriter.WriteName(name);
    Expect('=');
    Value();
  }

  void Value() {
    const auto level = Nested();
    if (Skip('"')) {
      FWriter.WriteWideString(FromUtf8(Quoted()));
    } else if (Skip('[')) {
      std::vector<std::string_view> names;
      Sequence(']', [&] { names.push_back(Word()); });
      FWriter.WriteSetNames(names);
    } else if (Skip('(')) {
      FWriter.WriteListBegin();
      Sequence(')', [this] { Value(); });
      FWriter.WriteListEnd();
    } else if (Skip('<')) {
      FWriter.WriteValue(vaCollection);
      Sequence('>', [this] { Item(); });
      FWriter.WriteListEnd();
    } else if (Skip('$')) {
      FWriter.WriteBinary(HexBytes());
    } else if (Skip('@')) {
      const auto bytes = FindResourceBytes(ModuleInstance(), FromUtf8(Word()).c_str(), RT_RCDATA);
      if (!bytes) {
        Fail("the name of a resource");
      }
      FWriter.WriteBinary(*bytes);
    } else {
      Simple(Word());
    }
  }

  void Item() {
    Expect('{');
    FWriter.WriteListBegin();
    Sequence('}', [this] { Property(Word()); });
    FWriter.WriteListEnd();
  }

  void Simple(std::string_view word) {
    const auto integer =
        word.starts_with("0x") ? ParseNumber<std::int64_t>(word.substr(2), 16) : ParseNumber<std::int64_t>(word);
    if (integer) {
      FWriter.WriteInteger(*integer);
    } else if (word.front() <= '9') {
      const auto real = ParseNumber<double>(word);
      if (!real) {
        Fail("a number");
      }
      FWriter.WriteFloat(*real);
    } else if (SameText(word, "true") || SameText(word, "false")) {
      FWriter.WriteBoolean(SameText(word, "true"));
    } else if (SameText(word, "nil")) {
      FWriter.WriteValue(vaNil);
    } else {
      FWriter.WriteIdent(word);
    }
  }

  std::string Quoted() {
    constexpr std::string_view kEscapes = "\"\\nrt";
    constexpr std::string_view kEscaped = "\"\\\n\r\t";
    const auto take = [this] {
      if (FOffset >= FText.size() || FText[FOffset] == '\n') {
        Fail("the closing quote");
      }
      return FText[FOffset++];
    };
    std::string text;
    for (char c = take(); c != '"'; c = take()) {
      if (c == '\\') {
        const std::size_t escape = kEscapes.find(take());
        if (escape == std::string_view::npos) {
          Fail("an escape");
        }
        c = kEscaped[escape];
      }
      text += c;
    }
    return text;
  }

  TBytes HexBytes() {
    const std::string_view digits = WordChars();
    TBytes bytes;
    for (std::size_t offset = 0; offset < digits.size(); offset += 2) {
      const auto byte = ParseNumber<std::uint8_t>(digits.substr(offset, 2), 16);
      if (!byte || offset + 1 == digits.size()) {
        Fail("pairs of hexadecimal digits");
      }
      bytes.push_back(*byte);
    }
    return bytes;
  }

  std::string_view FText;
  std::size_t FOffset = 0;
  int FDepth = 0;
  TWriter FWriter;
};

}  // namespace

TBytes CompileFormText(std::string_view text) {
  TMemoryStream output;
  TFormCompiler(text, output).Run();
  return output.GetBytes();
}

void ReadFormText(std::string_view text, TComponent& root) {
  TMemoryStream stream(CompileFormText(text));
  ReadComponent(stream, &root);
}

}  // namespace tamsenvue
