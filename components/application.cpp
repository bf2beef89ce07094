// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "application.h"

#include "layout-reader.h"

#include <algorithm>
#include <cctype>

namespace {
std::string resourceNameOf(std::string_view layoutName) {
  std::string name(layoutName);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}
}  // namespace

TApplication::TApplication(std::unique_ptr<TBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) {
    throw std::invalid_argument("TApplication needs a backend");
  }
}

TApplication::~TApplication() {
  // The forms' peers must go while the backend that made them still exists.
  destroyComponents();
}

void TApplication::adoptForm(std::unique_ptr<TForm> form, std::string_view layoutName) {
  TForm& adopted = static_cast<TForm&>(insertComponent(std::move(form)));
  if (mainForm_ == nullptr) {
    mainForm_ = &adopted;
    adopted.setMainForm();
    adopted.setOnClosed([this] { terminate(); });
  }
  const std::string resourceName = resourceNameOf(layoutName);
  const auto layout = backend_->findResource(resourceName);
  if (layout) {
    readLayout(adopted, *layout);
  } else if (requireDerivedFormResource_) {
    throw EResNotFound("form resource " + resourceName + " not found");
  }
}

void TApplication::run(std::function<void()> ended) {
  if (mainForm_ == nullptr || terminated_) {
    ended();
    return;
  }
  mainForm_->realize(*backend_, nullptr);
  mainForm_->show();
  // Nothing of this object is touched after: `ended` may have freed it.
  backend_->run(std::move(ended));
}

void TApplication::terminate() {
  if (terminated_) {
    return;
  }
  terminated_ = true;
  backend_->quit();
}
