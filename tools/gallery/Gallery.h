// The gallery shows each control in its main styles.
//
//   gallery                 lists the pages
//   gallery PAGE            shows one
//   gallery --save FOLDER [PAGE...]   saves those pages, or all, as FOLDER\PAGE.bmp
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/forms/Form.h"

namespace tamsenvue {

struct TGalleryPage {
  std::string Name;
  // Fills an empty form, which is on the screen and has a client area of 900 x 600 pixels.
  std::function<void(TForm& form)> Build;
};

using TGalleryPages = std::vector<TGalleryPage>;

// A control that the parent owns and holds.
template <class Control>
Control* Place(TWinControl& parent, int left, int top, int width, int height) {
  auto* control = Create<Control>(&parent);
  control->SetBounds(left, top, width, height);
  control->SetParent(&parent);
  return control;
}

void AddDrawingPages(TGalleryPages& pages);
void AddControlPages(TGalleryPages& pages);
void AddEditPages(TGalleryPages& pages);
void AddFrameworkPages(TGalleryPages& pages);
void AddTreeDragPages(TGalleryPages& pages);
void AddTreeHeaderPages(TGalleryPages& pages);
void AddTreePages(TGalleryPages& pages);

}  // namespace tamsenvue
