// The certificate store: a folder of PKCS#12 files (*.pfx, *.p12), in which a certificate is found by serial number.
//
// A file must be opened to learn its number. Passwords come from the caller, then from the folder's "senhas.ini"
// (section [Senhas], file name = password; refused unless only its owner can read it), and are asked for last.
// A password that was typed is never stored.
#pragma once

#include "base/prompts.h"
#include "dfe/seguranca/certificado.h"

namespace velvora::dfe {

struct ArquivoDeCertificado {
    QString Caminho;
    std::optional<Certificado> Aberto; ///< Nothing while no known password opens the file.

    /// One line for a selection list.
    QString Descricao() const;
};

class RepositorioDeCertificados {
public:
    /// With no prompts, no password is asked for.
    RepositorioDeCertificados(QString pasta, QString senha, Prompts* prompts);

    /// By file name, asking for no password. Files that are no certificate are left out.
    std::vector<ArquivoDeCertificado> Listar() const;

    /// Asks for the password when needed. Nothing when the user cancels; throws when the password is wrong.
    std::optional<Certificado> Abrir(const ArquivoDeCertificado& arquivo) const;

    /// Throws when no file that could be opened has that number, saying `ondeEscolher` after why.
    Certificado Procurar(const QString& numeroSerie, const QString& ondeEscolher = {}) const;

private:
    QString pasta_;
    QString senha_;
    Prompts* prompts_;
};

} // namespace velvora::dfe
