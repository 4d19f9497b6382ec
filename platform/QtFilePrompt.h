/*
 * Answers a file request with a modal Qt dialog and returns the chosen path, or an empty string on
 * cancel.
 */
#pragma once

#include "platform/FilePrompt.h"

class QWidget;

// The desktop's file dialog.
class CQtFilePrompt : public IFilePrompt {
public:
    explicit CQtFilePrompt(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }

    std::string Ask(const CFilePromptRequest& request) override;
    void SetParentWindow(QWidget* parent) { m_parent = parent; }

private:
    QWidget* m_parent;
};
