// Whole objects and colour lists in a section of a settings file.
#pragma once

#include "framework/system/IniFile.h"

namespace tamsenvue {

// The published ordinal, float and string properties, under their names. Saving leaves no key for a property that is
// not stored, or has its default, 0 or an empty text; loading keeps the value of one that has no usable key.
void OdcSaveObjectProperties(TCustomIniFile& file, const WideString& section, TObject& object);
void OdcLoadObjectProperties(const TCustomIniFile& file, const WideString& section, TObject& object);

// A colour list is lines of the form "name=value". Saving skips the lines without a name.
void OdcLoadCustomColorList(const TCustomIniFile& file, const WideString& section, TStrings& colors);
void OdcSaveCustomColorList(TCustomIniFile& file, const WideString& section, const TStrings& colors);
void OdcLoadCustomColorFromIniFile(const WideString& fileName, const WideString& section, TStrings& colors);
void OdcSaveCustomColorToIniFile(const WideString& fileName, const WideString& section, const TStrings& colors);

}  // namespace tamsenvue
