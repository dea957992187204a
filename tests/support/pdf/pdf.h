// Judges printed output with tools that share no code with the page engine (Poppler and ZBar), and
// stands in for the preview window and the printer.
#pragma once

#include "report/document.h"
#include "report/output.h"
#include "support/fixtures.h"

namespace velvora::test {

class Pdf {
public:
    // With the environment variable VELVORA_PDF_DIR set, a copy named after the title is left there to look at.
    explicit Pdf(const report::Document& document);
    explicit Pdf(const QString& path);

    const QString& Path() const { return path_; }
    int PageCount() const;
    // In millimetres.
    QSizeF PageSize(int page = 1) const;
    // One line of text for each line of the page, runs of blanks made one. Page 0 is all of them.
    QString Text(int page = 0) const;
    // The same in the order it was drawn, which keeps a slanted line (a watermark) whole.
    QString TextAsDrawn(int page = 0) const;
    // The contents of the bar codes and QR codes that can be read from the rendered page.
    QStringList Codes(int page = 1) const;
    // Words that cover another word or leave the paper; empty for a sound layout without a watermark.
    QStringList Collisions() const;

private:
    PastaTemporaria folder_;
    QString path_;
};

class CapturedOutput final : public report::Output {
public:
    struct Job {
        report::Document document;
        report::PrintOptions options;
    };

    void Print(const report::Document& document, const report::PrintOptions& options) override
    {
        jobs.push_back({document, options});
    }

    // Throws when nothing was printed.
    Pdf Last() const { return Pdf(jobs.at(jobs.size() - 1).document); }

    std::vector<Job> jobs;
};

} // namespace velvora::test
