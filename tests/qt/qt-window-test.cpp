// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "backend/loop-fixture.h"
#include "support/program-form.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The slider build's window on the Qt backend, inside the program's real event loop.
class QtWindow : public InTheLoop {
protected:
  // The program's own function makes the form in the fixture's application. The fixture keeps only
  // a plain pointer and never deletes it.
  void SetUp() override { form = &createProgramForm(*application); }

  // Looks the window up by its caption at each call, so it works only while the window exists and
  // still has the stored caption. It throws because the ASSERT macros cannot be used in a function
  // that returns a value.
  static QWidget& window() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->windowTitle() == "Диктант") {
        return *widget;
      }
    }
    throw std::runtime_error("no window titled Диктант");
  }

  template <class W>
  static W& widget(const char* name) {
    // Matches both the type and the object name, which is the control's name in the layout. Asking
    // for the wrong widget class fails just as a missing name does.
    auto* found = window().findChild<W*>(name);
    if (found == nullptr) {
      throw std::runtime_error(std::string("no widget ") + name);
    }
    return *found;
  }

  TForm1* form = nullptr;
};

// Where a control of the stored layout must be: its own bounds, as Qt counts widget geometry.
QRect geometryOf(const TControl& control) {
  const TBounds& bounds = control.bounds();
  return {bounds.left, bounds.top, bounds.width, bounds.height};
}

// What Qt must show for one label. The family is the one the font is resolved to, not the stored
// name: Label1 is stored as Arial Black and drawn in DejaVu Sans. The pixel size is the stored
// height without its sign, so -21 becomes 21.
struct StoredLabel {
  const TLabel* label;
  Qt::Alignment alignment;
  QString family;
  int pixelSize;
  bool bold;
  QColor color;
};

// What the widgets show beyond the contract every backend keeps (tests/backend): the stored
// places, fonts and colours as Qt has them, and the keyboard's and screen readers' order.
TEST_F(QtWindow, TheWidgetsTakeTheStoredLayout) {
  runWith([&] {
    QWidget& main = window();
    EXPECT_EQ(main.size(), geometryOf(*form).size());
    // Equal smallest and largest sizes are how Qt holds a window at a fixed size.
    EXPECT_EQ(main.minimumSize(), main.maximumSize()) << "the user cannot resize it";
    // A Wayland compositor places the window, not the client, and what Qt then reports as
    // its place depends on whether the compositor's first configure has come yet.
    if (QGuiApplication::platformName() != "wayland") {
      EXPECT_EQ(main.pos(), geometryOf(*form).topLeft());
    }

    // Labels with no colour of their own take the window's text colour, so it is read from the
    // palette and not written as a fixed value.
    const QColor text = main.palette().color(QPalette::WindowText);
    const std::vector<StoredLabel> labels{
        {form->Label1, Qt::AlignTop | Qt::AlignHCenter, "DejaVu Sans", 21, true, text},
        {form->Label2, Qt::AlignTop | Qt::AlignHCenter, "DejaVu Sans", 27, true, Qt::red},
        {form->Label3, Qt::AlignTop | Qt::AlignLeft, "Liberation Sans", 11, false, text},
        {form->Label4, Qt::AlignTop | Qt::AlignHCenter, "Liberation Sans", 29, true, QColor(128, 128, 128)},
    };
    for (const auto& stored : labels) {
      SCOPED_TRACE(stored.label->name());
      const auto& label = widget<QLabel>(stored.label->name().c_str());
      EXPECT_EQ(label.geometry(), geometryOf(*stored.label));
      EXPECT_EQ(label.alignment(), stored.alignment);
      EXPECT_FALSE(label.wordWrap());
      EXPECT_FALSE(label.autoFillBackground()) << "labels are transparent";
      // QFontInfo tells which font was really matched, while label.font() would only repeat the
      // request. The result therefore depends on the fonts installed where the test runs.
      EXPECT_EQ(QFontInfo(label.font()).family(), stored.family);
      EXPECT_EQ(label.font().pixelSize(), stored.pixelSize);
      EXPECT_EQ(label.font().bold(), stored.bold);
      EXPECT_EQ(label.palette().color(QPalette::WindowText), stored.color);
    }

    const auto& button = widget<QPushButton>("Button1");
    EXPECT_EQ(button.geometry(), geometryOf(*form->Button1));
    // focusWidget() names the child that has the focus within this window, so the check does not
    // need the window to be the active one.
    EXPECT_EQ(main.focusWidget(), &button) << "Start has the keyboard first";

    const auto& slider = widget<QSlider>("TrackBar1");
    EXPECT_EQ(slider.geometry(), geometryOf(*form->TrackBar1));
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_EQ(slider.minimum(), 2);
    EXPECT_EQ(slider.maximum(), 20);
    EXPECT_EQ(slider.tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(slider.tickInterval(), 1);
    EXPECT_EQ(slider.singleStep(), 1);
    EXPECT_EQ(slider.pageStep(), 2);
    EXPECT_EQ(button.nextInFocusChain(), &slider) << "Tab goes from Start to the slider";
    EXPECT_EQ(widget<QLabel>("Label3").buddy(), &slider);
    // Fetched again because the reference above is const and the query takes a pointer to a
    // non-const object.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget<QSlider>("TrackBar1"));
    ASSERT_NE(accessible, nullptr);
    // The slider has no caption of its own, so a screen reader must be given the text of Label3,
    // its buddy.
    EXPECT_EQ(accessible->text(QAccessible::Name), "Час на відповідь");
  });
}

TEST_F(QtWindow, ScreenReadersSeeAWindowOfTheApplicationDictation) {
  runWith([&] {
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->text(QAccessible::Name), "Диктант");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Диктант");

    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&window());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->role(), QAccessible::Window) << "a window, not a filler inside one";
    EXPECT_EQ(form->text(QAccessible::Name), "Диктант");
    EXPECT_EQ(window().windowTitle(), "Диктант") << "the display name is not added to the caption";

    // A function and not a stored pointer, so that each check asks for the label's state anew,
    // before and after the click.
    auto instruction = [] { return QAccessible::queryAccessibleInterface(&widget<QLabel>("Label1")); };
    EXPECT_TRUE(instruction()->state().invisible) << "the hidden instruction is not reported as showing";
    // The click is delivered before mouseClick returns, so the next line already sees its effect.
    QTest::mouseClick(&widget<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(instruction()->state().invisible);
    EXPECT_EQ(instruction()->text(QAccessible::Name), "Вставте пропущену букву С чи З");
  });
}

// Sets the display scale before the application object exists, which is when Qt reads it.
class ScaleFactor : public ::testing::WithParamInterface<const char*> {
protected:
  // The parameter is set before the fixture is constructed, so GetParam() can be used this early.
  // SetUp would be too late for the scale.
  ScaleFactor() { qputenv("QT_SCALE_FACTOR", GetParam()); }
  // Without this the scale would carry over to the tests that run next in the same process.
  ~ScaleFactor() { qunsetenv("QT_SCALE_FACTOR"); }
};

// The order of the bases matters: they are constructed from left to right, so the scale is set
// before QtWindow and its bases are built, and it is cleared only after they are destroyed.
class ScaledQtWindow : public ScaleFactor, public QtWindow {};

// Whether the text drawn in a label leaves clear the edges it would be cut off at: the bottom,
// and the sides away from which it is aligned (left-aligned text may start at the left edge).
bool inkClearOfEdges(QLabel& label) {
  // The picture is in device pixels, so the loops go by its size and not by the label's: at scale
  // 2 the 89 wide Label3 gives 178 columns. RGB32 makes every pixel opaque, so it can be compared
  // with the background directly.
  const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb background = label.palette().color(QPalette::Window).rgb();
  // Any pixel that differs from the background counts, even the faint edge of a smoothed letter.
  const auto ink = [&](int x, int y) { return image.pixel(x, y) != background; };
  const bool leftAligned = (label.alignment() & Qt::AlignLeft) != 0;
  for (int y = 0; y < image.height(); ++y) {
    // The right column is checked for every label, the left one only if the text is not aligned to
    // the left.
    if ((!leftAligned && ink(0, y)) || ink(image.width() - 1, y)) {
      return false;
    }
  }
  for (int x = 0; x < image.width(); ++x) {
    if (ink(x, image.height() - 1)) {
      return false;
    }
  }
  return true;
}

TEST_P(ScaledQtWindow, EveryTextFitsItsStoredBox) {
  // Pairs a label with each text it may have to show. The captions are copied before the loop
  // starts, and the checks below change only the widgets.
  std::vector<std::pair<const char*, std::string>> texts{
      {"Label1", form->Label1->caption()}, {"Label1", builtInDictation().endMessage}, {"Label3", form->Label3->caption()}};
  for (const TDictationWord& word : builtInDictation().words) {
    texts.emplace_back("Label2", word.prompt);
  }
  // The whole range of the slider, since the label shows the chosen seconds.
  for (int seconds = 2; seconds <= 20; ++seconds) {
    texts.emplace_back("Label4", std::to_string(seconds));
  }
  runWith([&] {
    // Makes sure that the scale took effect. Otherwise every case could pass at scale 1.
    EXPECT_DOUBLE_EQ(window().devicePixelRatioF(), QString(GetParam()).toDouble());
    EXPECT_EQ(window().size(), geometryOf(*form).size()) << "the window and its controls scale together";
    for (const auto& [name, text] : texts) {
      SCOPED_TRACE(text);
      auto& label = widget<QLabel>(name);
      // Two checks that complement each other: the metrics compare the measured width and height
      // with the box, and the drawn picture catches strokes that reach past their measured width.
      const QFontMetrics metrics(label.font());
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), label.width());
      EXPECT_LE(metrics.height(), label.height());
      label.setText(QString::fromStdString(text));
      EXPECT_TRUE(inkClearOfEdges(label)) << "the text is cut off at the edge of its box";
    }
    const auto& button = widget<QPushButton>("Button1");
    // The caption must be at least 8 pixels narrower than the button: 175 at most for a width of
    // 183.
    EXPECT_LE(QFontMetrics(button.font()).horizontalAdvance(button.text()), button.width() - 8);
  });
}

// A full stop is not allowed in a test name, so "1.25" becomes "at1_25".
INSTANTIATE_TEST_SUITE_P(Scales, ScaledQtWindow, ::testing::Values("1", "1.25", "1.5", "2"),
                         [](const auto& info) { return "at" + QString(info.param).replace('.', '_').toStdString(); });

}  // namespace
