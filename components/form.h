// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"
#include "font-stand-ins.h"

#include <functional>
#include <vector>

class TLabel;
class TPublished;

enum class TFormBorderStyle { Sizeable, Single };

// A top-level window. Its width and height are those of the client area.
class TForm : public TControl {
public:
  static constexpr std::string_view staticClassName = "TForm";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  TForm() : TControl(false) {}

  [[nodiscard]] TFormBorderStyle borderStyle() const { return borderStyle_; }

  // The application's main form, which names the program where the platform shows its name
  // (a task list, a page's title); TApplication makes its first form the main one.
  [[nodiscard]] bool isMainForm() const { return mainForm_; }
  void setMainForm() { mainForm_ = true; }

  // The close of the window system or of code: hides the form and tells whoever listens.
  void close();
  [[nodiscard]] bool closed() const { return closed_; }
  void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

  // The controls that Tab visits, in its order; those of equal order in the layout's.
  [[nodiscard]] std::vector<const TControl*> tabStops() const;
  // The labels that name another control of the form, for screen readers and the keyboard.
  [[nodiscard]] std::vector<const TLabel*> namingLabels() const;

  // The fields and handlers that a stored layout may bind, by name.
  [[nodiscard]] virtual TPublished published();
  // The free fonts the form is drawn in where its layout's Windows fonts are missing; none
  // by default.
  [[nodiscard]] virtual TFontStandIns fontStandIns() const;

  void assign(const TLayoutProperty& property, const THandlerLookup& handlers) override;
  void realize(TBackend& backend, TFormPeer* parent) override;

private:
  TFormBorderStyle borderStyle_ = TFormBorderStyle::Sizeable;
  bool closed_ = false;
  bool mainForm_ = false;
  std::function<void()> onClosed_ = [] {};
};
