#pragma once

#include "platform/Dialogs.h"

#include <QDialog>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

// Records every question the program asks and answers it from queues. Installed for the
// lifetime of the object.
class TestResponder : public platform::Responder {
  public:
    TestResponder();
    ~TestResponder() override;

    std::vector<platform::MessageRequest> messages;
    std::vector<platform::InputRequest> inputs;
    std::vector<platform::FileRequest> files;
    std::vector<platform::ColorRequest> colours;
    int modalCount = 0;
    std::vector<QUrl> urls;
    // What opening a link answers.
    bool urlOpens = true;

    // Answers; when a queue is empty, a message gets its default (first) button, an input box,
    // a file or colour dialog is cancelled, and a modal form is closed as by its window's close.
    std::deque<int> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<platform::FileAnswer>> fileAnswers;
    std::deque<std::optional<platform::ColorAnswer>> colourAnswers;
    // Drives a shown modal form with real key and mouse events; the form is hidden afterwards
    // if the driver did not close it.
    std::deque<std::function<void(QDialog&)>> modalDrivers;

    // Each message is also shown as a modal window for the moment it is asked, as a desktop shows
    // it: the activation goes to it and comes back.
    bool messagesTakeTheActivation = false;
    // Run while such a message is the active window, before it is answered.
    std::function<void(QWidget& message)> whileMessageShows;

    // Answers to file dialogs: a chosen path.
    void answerFile(const QString& path, int filterIndex = 1) { fileAnswers.push_back(platform::FileAnswer{path, filterIndex}); }

    // With nothing asked, an empty message: a test that expected one fails rather than crashes.
    const platform::MessageRequest& lastMessage() const {
        static const platform::MessageRequest none;
        return messages.empty() ? none : messages.back();
    }

    int messageBox(const platform::MessageRequest& request) override;
    std::optional<QString> inputBox(const platform::InputRequest& request) override;
    std::optional<platform::FileAnswer> fileDialog(const platform::FileRequest& request) override;
    std::optional<platform::ColorAnswer> colorDialog(const platform::ColorRequest& request) override;
    void runModal(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;

  private:
    platform::Responder* m_previous = nullptr;
};
