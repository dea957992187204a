// Where a finished document goes. Windows and components hold an `Output&`; the application gives
// them a DesktopOutput, and tests one that keeps the documents (tests/support/pdf).
#pragma once

#include <QString>

namespace velvora::report {

struct Document;

struct PrintOptions {
    bool preview = true;  // show the pages first, and print only when asked
    bool dialog = true;   // let the user choose the printer and the pages
    QString printer = {}; // empty: the default printer
    int copies = 1;
};

class Output {
public:
    virtual ~Output() = default;

    // Returns when the preview is closed or the job is spooled. Throws when it cannot print.
    virtual void Print(const Document& document, const PrintOptions& options) = 0;

    void Preview(const Document& document) { Print(document, {}); }

    /// Where a preview's "Salvar PDF" starts: the shop's setting, or the installation's folder.
    void SetPdfFolder(QString folder) { pdfFolder_ = std::move(folder); }
    const QString& PdfFolder() const { return pdfFolder_; }

private:
    QString pdfFolder_;
};

// The modal preview window and the system's printers.
class DesktopOutput final : public Output {
public:
    /// The preview saves its PDFs in `pdfFolder` unless the user chooses another.
    explicit DesktopOutput(QString pdfFolder = {}) { SetPdfFolder(std::move(pdfFolder)); }

    void Print(const Document& document, const PrintOptions& options) override;
};

} // namespace velvora::report
