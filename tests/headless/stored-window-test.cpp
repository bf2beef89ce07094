// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "headless/stored-build.h"
#include "support/program-form.h"

#include "components/published.h"

#include <algorithm>
#include <optional>

namespace {

// What each build's window must be, every place, caption and font of it: the one test that
// holds these values. The backend and page suites compare what they draw with the controls'
// own bounds() and fonts, read from the same stored layout, so a control moved in a layout
// is a change here alone.
struct GoldenControl {
  std::string_view name;
  std::string_view className;
  TBounds bounds;
  std::string_view caption;
  TFont font;
  bool visible;
  // Labels only: how their text lines up in the box.
  std::optional<TAlignment> alignment;
};

struct GoldenWindow {
  // The window's place on the screen and the size of its client area.
  TBounds bounds;
  std::vector<GoldenControl> controls;
  int interval;
};

TFont storedFont(int height, TColor color, std::string name = "Arial Black") {
  return {std::move(name), height, true, color, TFontCharSet::Russian, TFontQuality::Draft, TFontPitch::Variable};
}

// The desktop's own font, which a control without a font of its own has from its form.
const TFont desktopFont{};

const GoldenControl instruction{"Label1", "TLabel", {16, 16, 466, 31}, "Вставте пропущену букву С чи З",
                                storedFont(-21, clDefault), false, TAlignment::Center};
const GoldenControl word{"Label2", "TLabel", {16, 55, 466, 39}, "", storedFont(-27, clRed), true, TAlignment::Center};
constexpr std::string_view startCaption = "РОЗПОЧАТИ";

GoldenWindow goldenWindow() {
  if (sliderBuild) {
    return {{438, 178, 500, 148},
            {instruction,
             word,
             {"Button1", "TButton", {299, 109, 183, 30}, startCaption, desktopFont, true, std::nullopt},
             {"TrackBar1", "TTrackBar", {144, 112, 112, 27}, "", desktopFont, true, std::nullopt},
             {"Label3", "TLabel", {8, 112, 89, 15}, "Час на відповідь", desktopFont, true, TAlignment::LeftJustify},
             {"Label4", "TLabel", {104, 104, 34, 32}, "2", storedFont(-29, clGray, "Arial"), true, TAlignment::Center}},
            2000};
  }
  return {{437, 168, 500, 148},
          {instruction, word, {"Button1", "TButton", {163, 109, 183, 30}, startCaption, desktopFont, true, std::nullopt}},
          8000};
}

const TControl* controlNamed(const TForm& form, std::string_view name) {
  const auto& components = form.components();
  const auto found =
      std::find_if(components.begin(), components.end(), [name](const auto& component) { return component->name() == name; });
  return found == components.end() ? nullptr : dynamic_cast<const TControl*>(found->get());
}

using StoredWindow = ProgramForm;

TEST_F(StoredWindow, OpensAsStored) {
  const GoldenWindow golden = goldenWindow();
  EXPECT_EQ(form->name(), "Form1");
  EXPECT_EQ(form->caption(), "Диктант");
  EXPECT_EQ(form->bounds(), golden.bounds);
  EXPECT_EQ(form->borderStyle(), TFormBorderStyle::Single);
  EXPECT_EQ(application.mainForm(), form);

  for (const auto& expected : golden.controls) {
    SCOPED_TRACE(expected.name);
    const TControl* control = controlNamed(*form, expected.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->className(), expected.className);
    EXPECT_EQ(control->bounds(), expected.bounds);
    EXPECT_EQ(control->caption(), expected.caption);
    EXPECT_EQ(control->font(), expected.font);
    EXPECT_EQ(control->visible(), expected.visible);
    EXPECT_TRUE(control->enabled());
    if (const auto* label = dynamic_cast<const TLabel*>(control)) {
      EXPECT_EQ(label->alignment(), expected.alignment);
    }
  }
  EXPECT_EQ(form->Button1->tabOrder(), 0);
  EXPECT_TRUE(form->Button1->isDefault()) << "Enter presses Start";

  EXPECT_FALSE(form->Timer1->enabled());
  EXPECT_EQ(form->Timer1->interval(), golden.interval);
  EXPECT_EQ(StepIndex, 0);
}

TEST_F(StoredWindow, CreatesItsComponentsInStoredOrder) {
  std::vector<std::string> names;
  for (const auto& component : form->components()) {
    names.push_back(component->name());
  }
  const std::vector<std::string> expected =
      sliderBuild ? std::vector<std::string>{"Label1", "Label2", "Button1", "TrackBar1", "Label3", "Label4", "Timer1"}
                  : std::vector<std::string>{"Label1", "Label2", "Button1", "Timer1"};
  EXPECT_EQ(names, expected);
}

// Both programs' window publishes the same table; the slider's part is optional, and the
// fixed program's layout leaves it out, so that its fields stay null.
TEST_F(StoredWindow, PublishesItsFieldsAndHandlersWithTheSliderOptional) {
  const TPublished published = form->published();
  std::vector<std::pair<std::string, bool>> fields;
  for (const auto& field : published.fields()) {
    fields.emplace_back(field.name, field.optional);
  }
  std::vector<std::pair<std::string, bool>> methods;
  for (const auto& method : published.methods()) {
    methods.emplace_back(method.name, method.optional);
  }
  EXPECT_EQ(fields, (std::vector<std::pair<std::string, bool>>{{"Button1", false},
                                                               {"Label1", false},
                                                               {"Label2", false},
                                                               {"Timer1", false},
                                                               {"Label3", true},
                                                               {"Label4", true},
                                                               {"TrackBar1", true}}));
  EXPECT_EQ(methods, (std::vector<std::pair<std::string, bool>>{
                         {"Button1Click", false}, {"Timer1Timer", false}, {"TrackBar1Change", true}}));
  const std::vector<std::pair<const TComponent*, std::string_view>> sliderPart{
      {form->Label3, "Label3"}, {form->Label4, "Label4"}, {form->TrackBar1, "TrackBar1"}};
  for (const auto& [field, name] : sliderPart) {
    SCOPED_TRACE(name);
    EXPECT_EQ(field, controlNamed(*form, name));
    EXPECT_EQ(field != nullptr, sliderBuild);
  }
}

}  // namespace
