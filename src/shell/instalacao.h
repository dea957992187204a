// The folder that holds an installation's settings and data, and the default settings shipped with the program.
#pragma once

#include <QString>

namespace velvora {

class Instalacao {
public:
    explicit Instalacao(const QString& pasta);

    const QString& Pasta() const { return pasta_; }
    // "cupom.ini" or "SAT/Envio" inside the folder; an absolute path stays as it is.
    QString Caminho(const QString& relativo) const;

    // A built-in password or key from "padroes.ini", which is looked for in the folder and then beside the
    // executable. Throws when it is missing, since an empty secret must never take its place.
    QString Padrao(const QString& secao, const QString& chave) const;

private:
    QString pasta_;
};

} // namespace velvora
