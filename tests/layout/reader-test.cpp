// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/button.h"
#include "components/form.h"
#include "components/label.h"
#include "components/layout/error.h"
#include "components/layout-reader.h"
#include "components/published.h"

#include <gtest/gtest.h>

namespace {

// Checks how readLayout turns a layout text into components and ties them to a form's own fields
// and handlers. formWith writes a layout in which only the label's body and the trailing
// components vary, readLayout fills a TTestForm from it, and the tests then look at the fields,
// the components and two click counters. The form publishes a required part and an optional one,
// which may be absent as a whole but not by half. Bad layouts go through one table, each row on a
// form of its own, and must fail with an exact message.
class TTestForm : public TForm {
public:
  static constexpr std::string_view staticClassName = "TTestForm";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  TButton* Button1 = nullptr;
  TLabel* Label1 = nullptr;
  // A part that some layouts leave out.
  TButton* More1 = nullptr;
  // A second optional field lets a layout hold just one of the two, which must be an error.
  TLabel* Hint1 = nullptr;
  int clicks = 0;
  int moreClicks = 0;

  void Button1Click(TComponent&) { ++clicks; }
  void More1Click(TComponent&) { ++moreClicks; }

  [[nodiscard]] TPublished published() override {
    TPublished table;
    table.field("Button1", Button1).field("Label1", Label1).method("Button1Click", *this, &TTestForm::Button1Click);
    // With neither component in the layout, both fields stay null and More1Click is unknown as a
    // handler. With More1 alone, the read fails over Hint1.
    table.optionalField("More1", More1).optionalField("Hint1", Hint1);
    table.optionalMethod("More1Click", *this, &TTestForm::More1Click);
    return table;
  }
};

// The label's body, then other components after it.
std::string formWith(const std::string& body, const std::string& others = "") {
  return "object Form1: TTestForm\n"
         "  object Button1: TButton\n"
         "    OnClick = Button1Click\n"
         "  end\n"
         "  object Label1: TLabel\n" +
         body +
         "  end\n" + others +
         "end\n";
}

const std::string more1 = "  object More1: TButton\n    OnClick = More1Click\n  end\n";
const std::string hint1 = "  object Hint1: TLabel\n  end\n";

TEST(LayoutReader, BuildsTheFormAndBindsFieldsAndHandlers) {
  TTestForm form;
  // The doubled quote stands for one quote inside the string, and the empty set leaves every font
  // style off. Button1 comes before the label that names it.
  readLayout(form, formWith("    Caption = 'It''s «ok»'\n    Font.Style = []\n    Left = -3\n    FocusControl = Button1\n"));
  ASSERT_NE(form.Button1, nullptr);
  ASSERT_NE(form.Label1, nullptr);
  EXPECT_EQ(form.Label1->caption(), "It's «ok»");
  EXPECT_EQ(form.Label1->bounds().left, -3);
  EXPECT_FALSE(form.Label1->font().bold);
  EXPECT_EQ(form.Label1->focusControl(), form.Button1);
  // Zero here means that the 1 after the click comes from the click alone.
  EXPECT_EQ(form.clicks, 0) << "reading runs no handler";
  form.Button1->click();
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(form.More1, nullptr) << "a layout without the optional part leaves its fields unset";
  EXPECT_EQ(form.Hint1, nullptr);
}

TEST(LayoutReader, BindsTheOptionalPartWhereTheLayoutHasIt) {
  TTestForm form;
  readLayout(form, formWith("", more1 + hint1));
  ASSERT_NE(form.More1, nullptr);
  ASSERT_NE(form.Hint1, nullptr);
  EXPECT_EQ(form.More1->name(), "More1");
  EXPECT_EQ(form.Hint1->name(), "Hint1");
  // One counter moves and the other stays, so each button is bound to its own handler.
  form.More1->click();
  EXPECT_EQ(form.moreClicks, 1);
  EXPECT_EQ(form.clicks, 0);
}

struct BadLayout {
  const char* name;
  std::string text;
  // The whole error text, compared exactly. Errors about a form's field, such as one that is not
  // created, carry no line and column.
  std::string message;
};

TEST(LayoutReader, RejectsBadLayoutsWithAClearMessage) {
  const std::vector<BadLayout> table{
      {"empty", "", "line 1, column 1: expected object"},
      {"no colon", "object Form1 TTestForm\nend\n", "line 1, column 14: expected ':'"},
      {"missing end", "object Form1: TTestForm\n  Caption = 'x'\n", "line 3, column 1: missing end of object Form1"},
      {"missing equals", formWith("    Caption 'x'\n"), "line 6, column 13: expected '='"},
      {"unterminated string", formWith("    Caption = 'x\n"), "line 6, column 17: unterminated string"},
      {"invalid UTF-8", formWith("    Caption = '\xC3('\n"), "line 6, column 16: invalid UTF-8 in string"},
      {"number too large", formWith("    Left = 99999999999\n"), "line 6, column 12: number out of range"},
      {"garbage after end", formWith("") + "x", "line 8, column 1: unexpected text after the last end"},
      {"unknown class", "object Form1: TTestForm\n  object Edit1: TEdit\n  end\nend\n",
       "line 2, column 3: unknown class TEdit of Edit1"},
      {"wrong form class", "object Form1: TOtherForm\nend\n", "line 1, column 1: the layout is for TOtherForm, not for TTestForm"},
      {"unknown property", formWith("    Colour = clRed\n"), "line 6, column 5: unknown property Colour of TLabel"},
      {"unknown enum value", formWith("    Alignment = taMiddle\n"), "line 6, column 5: Label1.Alignment: unknown value taMiddle"},
      {"unknown set member", formWith("    Font.Style = [fsBold, fsWavy]\n"), "line 6, column 5: Label1.Font.Style: unknown value fsWavy"},
      {"wrong value type", formWith("    Left = 'ten'\n"), "line 6, column 5: Label1.Left: expected a number, got a string"},
      {"out of range", formWith("    Width = -1\n"), "line 6, column 5: Label1.Width: -1 is outside 0..32767"},
      {"unknown handler", "object Form1: TTestForm\n  object Button1: TButton\n    OnClick = Button2Click\n  end\nend\n",
       "line 3, column 5: Button1.OnClick: unknown handler Button2Click"},
      {"event on a label", formWith("    OnClick = Button1Click\n"), "line 6, column 5: unknown property OnClick of TLabel"},
      {"duplicate name", formWith("") .insert(24, "  object Label1: TLabel\n  end\n"), "line 7, column 3: duplicate name Label1"},
      {"field not created", "object Form1: TTestForm\n  object Button1: TButton\n  end\nend\n",
       "field Label1 of TTestForm is not created by the layout"},
      {"field of the wrong class", "object Form1: TTestForm\n  object Button1: TButton\n  end\n  object Label1: TButton\n  end\nend\n",
       "field Label1 of TTestForm is a TLabel, but the layout creates a TButton"},
      {"half the optional part", formWith("", more1), "field Hint1 of TTestForm is not created by the layout"},
      {"optional handler without the optional part",
       "object Form1: TTestForm\n  object Button1: TButton\n    OnClick = More1Click\n  end\nend\n",
       "line 3, column 5: Button1.OnClick: unknown handler More1Click"},
      {"optional field of the wrong class", formWith("", hint1 + "  object More1: TLabel\n  end\n"),
       "field More1 of TTestForm is a TButton, but the layout creates a TLabel"},
      {"label naming nothing", formWith("    FocusControl = Button2\n"), "line 6, column 5: Label1.FocusControl: no control Button2 to name"},
      {"label naming itself", formWith("    FocusControl = Label1\n"), "line 6, column 5: Label1.FocusControl: no control Label1 to name"},
      {"nested component", "object Form1: TTestForm\n  object Button1: TButton\n    object Label1: TLabel\n    end\n  end\nend\n",
       "line 3, column 5: Button1 cannot hold other components"},
  };
  for (const auto& bad : table) {
    SCOPED_TRACE(bad.name);
    // A new form for each row, so nothing left by one failed read can affect the next.
    TTestForm form;
    try {
      readLayout(form, bad.text);
      // Reached only when readLayout returns normally. The failure is not fatal, so the remaining
      // rows still run.
      ADD_FAILURE() << "no error";
    } catch (const TLayoutError& error) {
      EXPECT_EQ(error.what(), bad.message);
    }
    EXPECT_TRUE(form.components().empty()) << "a failed read leaves no half-built window";
    // The fields are plain pointers, so one still set after the components are gone would dangle.
    EXPECT_EQ(form.Button1, nullptr);
    EXPECT_EQ(form.Label1, nullptr);
    EXPECT_EQ(form.More1, nullptr);
    EXPECT_EQ(form.Hint1, nullptr);
  }
}

}  // namespace
