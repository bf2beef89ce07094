// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "headless/stored-build.h"
#include "support/program-form.h"

#include "components/published.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

const TComponent* componentNamed(const TForm& form, std::string_view name) {
  const auto& components = form.components();
  const auto found =
      std::find_if(components.begin(), components.end(), [name](const auto& component) { return component->name() == name; });
  return found == components.end() ? nullptr : found->get();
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
    const auto* control = dynamic_cast<const TControl*>(componentNamed(*form, expected.name));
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

// The names of a table's entries, each with whether it is optional, sorted: what a table
// holds, whatever its order.
template <class Entries>
std::vector<std::pair<std::string, bool>> sortedByName(const Entries& entries) {
  std::vector<std::pair<std::string, bool>> names;
  for (const auto& entry : entries) {
    names.emplace_back(entry.name, entry.optional);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Both programs' window publishes the same fields and handlers, whatever their order in the
// class or in its table, and each field holds the component of its name. The slider's part
// is optional, and the fixed program's layout leaves it out, so that its fields stay null.
TEST_F(StoredWindow, EachPublishedFieldHoldsTheComponentOfItsName) {
  struct Field {
    std::string name;
    const TComponent* held;
    std::string_view className;
    bool optional;
  };
  const std::vector<Field> fields{
      {"Button1", form->Button1, "TButton", false},
      {"Label1", form->Label1, "TLabel", false},
      {"Label2", form->Label2, "TLabel", false},
      {"Timer1", form->Timer1, "TTimer", false},
      {"Label3", form->Label3, "TLabel", true},
      {"Label4", form->Label4, "TLabel", true},
      {"TrackBar1", form->TrackBar1, "TTrackBar", true},
  };
  for (const auto& field : fields) {
    SCOPED_TRACE(field.name);
    if (field.optional && !sliderBuild) {
      EXPECT_EQ(field.held, nullptr) << "the fixed program's layout has no slider";
      continue;
    }
    ASSERT_NE(field.held, nullptr);
    EXPECT_EQ(field.held, componentNamed(*form, field.name));
    EXPECT_EQ(field.held->className(), field.className);
  }

  struct Method {
    std::string name;
    bool optional;
  };
  const std::vector<Method> methods{{"Button1Click", false}, {"Timer1Timer", false}, {"TrackBar1Change", true}};
  const TPublished published = form->published();
  EXPECT_EQ(sortedByName(published.fields()), sortedByName(fields));
  EXPECT_EQ(sortedByName(published.methods()), sortedByName(methods));
}

}  // namespace
