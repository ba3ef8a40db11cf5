#pragma once
// The host program's answers to message boxes, while it lives: each box that offers a choice
// (and each modal dialog) takes the next answer; a box with OK alone is acknowledged without
// using one; a box left without an answer, or given one it does not offer, takes its default.
// Every box is recorded with what it got. A file dialog takes the next of the files instead,
// typed as its path and confirmed with OK; with none left it is cancelled.
#include <optional>
#include <string>
#include <vector>

#include "tbgenlib/CMessageBoxService.h"

class MessageBoxAnswers {
public:
    struct Box {
        std::string text;
        int answer;
        bool byDefault;  // the box took its default
        int notOffered;  // the answer given that the box does not offer, else 0
        // An error notice: the error icon (a stop sign) with OK alone. A question with that
        // icon is not one: the procedure goes on as the answer says.
        bool error;
    };

    explicit MessageBoxAnswers(std::vector<int> answers, std::vector<std::string> files = {});
    ~MessageBoxAnswers();
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    const std::vector<Box>& GetBoxes() const { return m_Boxes; }
    // Answers that no box has taken yet.
    size_t GetUnusedCount() const { return m_Answers.size() - m_nNext; }
    // Files that no file dialog has taken yet.
    size_t GetUnusedFileCount() const { return m_Files.size() - m_nNextFile; }

    // "ok", "cancel", "yes", "no", "abort", "retry", "ignore", without regard to case.
    static std::optional<int> FromName(const std::string& name);
    static std::string NameOf(int answer);

private:
    std::optional<int> Answer(const MessageBoxRequest& request);

    std::optional<int> AnswerFileDialog(const MessageBoxRequest& request);

    std::vector<int> m_Answers;
    size_t m_nNext = 0;
    std::vector<std::string> m_Files;
    size_t m_nNextFile = 0;
    std::vector<Box> m_Boxes;
    CMessageBoxService::Responder m_Previous;
};
