// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "headless/stored-build.h"
#include "support/program-form.h"

#include "components/published.h"

#include <algorithm>

namespace {

struct StoredBuild {
  TBounds window;
  TBounds startButton;
  int interval;
};

constexpr StoredBuild stored = sliderBuild ? StoredBuild{{438, 178, 500, 148}, {299, 109, 183, 30}, 2000}
                                           : StoredBuild{{437, 168, 500, 148}, {163, 109, 183, 30}, 8000};

TFont storedFont(int height, TColor color, std::string name = "Arial Black") {
  return {std::move(name), height, true, color, TFontCharSet::Russian, TFontQuality::Draft, TFontPitch::Variable};
}

using StoredWindow = ProgramForm;

TEST_F(StoredWindow, OpensAsStored) {
  EXPECT_EQ(form->name(), "Form1");
  EXPECT_EQ(form->caption(), "Диктант");
  EXPECT_EQ(form->bounds(), stored.window);
  EXPECT_EQ(form->borderStyle(), TFormBorderStyle::Single);
  EXPECT_EQ(application.mainForm(), form);

  EXPECT_EQ(form->Label1->bounds(), (TBounds{16, 16, 466, 31}));
  EXPECT_EQ(form->Label1->caption(), "Вставте пропущену букву С чи З");
  EXPECT_EQ(form->Label1->alignment(), TAlignment::Center);
  EXPECT_EQ(form->Label1->font(), storedFont(-21, clDefault));
  EXPECT_FALSE(form->Label1->visible());

  EXPECT_EQ(form->Label2->bounds(), (TBounds{16, 55, 466, 39}));
  EXPECT_EQ(form->Label2->caption(), "");
  EXPECT_EQ(form->Label2->alignment(), TAlignment::Center);
  EXPECT_EQ(form->Label2->font(), storedFont(-27, clRed));
  EXPECT_TRUE(form->Label2->visible());

  EXPECT_EQ(form->Button1->bounds(), stored.startButton);
  EXPECT_EQ(form->Button1->caption(), "РОЗПОЧАТИ");
  EXPECT_TRUE(form->Button1->enabled());
  EXPECT_EQ(form->Button1->tabOrder(), 0);

  EXPECT_FALSE(form->Timer1->enabled());
  EXPECT_EQ(form->Timer1->interval(), stored.interval);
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
    EXPECT_EQ(field, form->findComponent(name));
    EXPECT_EQ(field != nullptr, sliderBuild);
  }
}

}  // namespace
