#include "support/system/IniObjects.h"

namespace tamsenvue {
namespace {

bool IsKept(const TPropertyInfo& property) {
  return property.Set && (property.IsOrdinal() || property.Kind == pkFloat || property.Kind == pkString);
}

// Empty for a value that needs no key.
WideString TextOf(const TPropertyInfo& property, TObject& object) {
  const TPropertyValue value = property.Get(object);
  if (const auto* ordinal = std::get_if<std::int64_t>(&value)) {
    return *ordinal != property.Default ? std::to_wstring(static_cast<int>(*ordinal)) : WideString();
  }
  if (const auto* number = std::get_if<double>(&value)) {
    return *number != 0 ? FloatToStr(*number) : WideString();
  }
  return std::get<WideString>(value);
}

// Empty when the text is no value of the property. The file has an unsigned value as the integer of the same bits.
std::optional<std::int64_t> OrdinalOf(const TPropertyInfo& property, const WideString& text) {
  const std::optional<int> number = TryStrToInt(text);
  if (!number) {
    return std::nullopt;
  }
  const bool isSigned = property.Min < 0;
  const std::int64_t value = isSigned ? std::int64_t{*number} : std::int64_t{static_cast<std::uint32_t>(*number)};
  const bool hasRange = property.Kind == pkInteger || property.Kind == pkChar;
  const bool isValid = property.Kind == pkEnumeration ? value < property.Names->GetCount()
                                                      : !hasRange || (value >= property.Min && value <= property.Max);
  return isValid ? std::optional(value) : std::nullopt;
}

}  // namespace

void OdcSaveObjectProperties(TCustomIniFile& file, const WideString& section, TObject& object) {
  for (const TPropertyInfo* property : object.ClassType().GetProperties().GetPublished()) {
    if (!IsKept(*property)) {
      continue;
    }
    const WideString key = FromUtf8(property->Name);
    const WideString text = property->IsStored(object) ? TextOf(*property, object) : WideString();
    if (text.empty()) {
      file.DeleteKey(section, key);
    } else {
      file.WriteString(section, key, text);
    }
  }
}

void OdcLoadObjectProperties(const TCustomIniFile& file, const WideString& section, TObject& object) {
  for (const TPropertyInfo* property : object.ClassType().GetProperties().GetPublished()) {
    const auto text = IsKept(*property) ? file.FindValue(section, FromUtf8(property->Name)) : std::nullopt;
    if (!text) {
      continue;
    }
    if (property->Kind == pkString) {
      property->Set(object, TPropertyValue(std::in_place_type<WideString>, *text));
    } else if (property->Kind == pkFloat) {
      property->Set(object, StrToFloat(*text));
    } else if (const std::optional<std::int64_t> ordinal = OrdinalOf(*property, *text)) {
      property->Set(object, *ordinal);
    }
  }
}

void OdcLoadCustomColorList(const TCustomIniFile& file, const WideString& section, TStrings& colors) {
  file.ReadSectionValues(section, colors);
}

void OdcSaveCustomColorList(TCustomIniFile& file, const WideString& section, const TStrings& colors) {
  for (const WideString& line : colors.ToVector()) {
    if (const std::size_t equals = line.find(L'='); equals != WideString::npos && equals > 0) {
      const WideString name = line.substr(0, equals);
      file.WriteString(section, name, colors.GetValue(name));
    }
  }
}

void OdcLoadCustomColorFromIniFile(const WideString& fileName, const WideString& section, TStrings& colors) {
  OdcLoadCustomColorList(TIniFile(fileName), section, colors);
}

void OdcSaveCustomColorToIniFile(const WideString& fileName, const WideString& section, const TStrings& colors) {
  TIniFile file(fileName);
  OdcSaveCustomColorList(file, section, colors);
}

}  // namespace tamsenvue
