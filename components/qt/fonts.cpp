#include "fonts.h"

#include <QApplication>
#include <QFont>

void installFonts() {
  // Liberation Sans has Arial's metrics, so texts fit the boxes stored for Arial.
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Arial Black", "DejaVu Sans");
  QFont ui("Liberation Sans");
  ui.setPixelSize(12);
  QApplication::setFont(ui);
}
