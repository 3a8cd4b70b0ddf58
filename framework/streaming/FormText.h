// Form layouts as text:
//
//   TFormMain Main {                       // class and, optionally, name
//     Caption = "Hello"                    // UTF-8, with \" \\ \n \r \t
//     Color = 0x0080FF                     // integers, floats, true, false, nil, identifiers
//     Font.Style = [fsBold, fsItalic]      // a set
//     TComboBox Mode {                     // a child
//       Items.Strings = ("List", "File")   // a list
//       Columns = <{Width = 50}, {}>       // a collection
//       Picture.Data = @LOGO               // binary: the RCDATA resource of that name, or $0A0B0C
//     }
//   }
#pragma once

#include <string_view>

#include "framework/streaming/Stream.h"

namespace tamsenvue {

class TComponent;

// Translates a layout into a component stream. A syntax error raises EReadError with the line.
TBytes CompileFormText(std::string_view text);

// Reads a layout into `root`.
void ReadFormText(std::string_view text, TComponent& root);

}  // namespace tamsenvue
