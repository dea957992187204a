// Reads a finished SPED-like file and recounts it from its lines alone. It knows no layout and shares no code with
// the writer, so it serves the EFD ICMS/IPI, EFD-Contribuições and SEF2 files alike.
#pragma once

#include <QStringList>

namespace velvora::test {

class ArquivoSpedLido {
public:
    explicit ArquivoSpedLido(const QString& caminho);

    /// Without their line ends.
    const QStringList& Linhas() const { return linhas_; }
    /// The lines whose code begins with `prefixo`: a register ("C170") or a whole block ("C").
    QStringList Linhas(const QString& prefixo) const;
    /// Those lines' codes, separated by blanks.
    QString Codigos(const QString& prefixo = {}) const;

    /// Every line that is malformed and every X990, 9900 or 9999 that disagrees with the file. Empty when it is sound.
    QStringList Divergencias() const;

private:
    QStringList linhas_;
    bool terminado_ = false;
};

} // namespace velvora::test
