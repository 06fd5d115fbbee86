#include "support/TestResponder.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

TestResponder::TestResponder() { m_previous = platform::setResponder(this); }

TestResponder::~TestResponder() { platform::setResponder(m_previous); }

int TestResponder::messageBox(const platform::MessageRequest& request) {
    messages.push_back(request);
    if (messageAnswers.empty())
        return platform::defaultAnswer(request.style);
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    if (messagesTakeTheActivation) {
        QDialog box(QApplication::activeWindow());
        box.setWindowTitle(request.title);
        box.setModal(true);
        box.show();
        // As on a desktop, the program hears of the message's activation before its answer, and
        // of the activation leaving it after.
        if (!QTest::qWaitFor([&box] { return box.isActiveWindow(); }, 10000))
            ADD_FAILURE() << "the message \"" << request.title.toStdString() << "\" never became the active window";
        if (whileMessageShows) whileMessageShows(box);
        box.hide();
        if (!QTest::qWaitFor([&box] { return !box.isActiveWindow(); }, 10000))
            ADD_FAILURE() << "the message \"" << request.title.toStdString() << "\" kept the activation once hidden";
    }
    return answer;
}

std::optional<QString> TestResponder::inputBox(const platform::InputRequest& request) {
    inputs.push_back(request);
    if (inputAnswers.empty())
        return std::nullopt;
    // The value is taken out on its own: a copy of a queued empty optional reads as possibly
    // uninitialised to the optimiser.
    const bool answered = inputAnswers.front().has_value();
    QString answer = answered ? *inputAnswers.front() : QString{};
    inputAnswers.pop_front();
    if (!answered) return std::nullopt;
    return answer;
}

std::optional<platform::FileAnswer> TestResponder::fileDialog(const platform::FileRequest& request) {
    files.push_back(request);
    if (fileAnswers.empty())
        return std::nullopt;
    // The value is taken out on its own: a copy of a queued empty optional reads as possibly
    // uninitialised to the optimiser.
    const bool answered = fileAnswers.front().has_value();
    platform::FileAnswer answer = answered ? *fileAnswers.front() : platform::FileAnswer{};
    fileAnswers.pop_front();
    if (!answered) return std::nullopt;
    return answer;
}

std::optional<platform::ColorAnswer> TestResponder::colorDialog(const platform::ColorRequest& request) {
    colours.push_back(request);
    if (colourAnswers.empty())
        return std::nullopt;
    // The value is taken out on its own: a copy of a queued empty optional reads as possibly
    // uninitialised to the optimiser.
    const bool answered = colourAnswers.front().has_value();
    platform::ColorAnswer answer = answered ? *colourAnswers.front() : platform::ColorAnswer{};
    colourAnswers.pop_front();
    if (!answered) return std::nullopt;
    return answer;
}

void TestResponder::runModal(QDialog& dialog) {
    ++modalCount;
    dialog.show();
    QApplication::processEvents();
    if (!modalDrivers.empty()) {
        auto driver = std::move(modalDrivers.front());
        modalDrivers.pop_front();
        driver(dialog);
    } else {
        dialog.close();
    }
    if (dialog.isVisible())
        dialog.hide();
    QApplication::processEvents();
}

bool TestResponder::openUrl(const QUrl& url) {
    urls.push_back(url);
    return urlOpens;
}
