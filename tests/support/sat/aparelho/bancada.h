// What a test and the library that plays the SAT device share. The library exports it through "Bancada".
#pragma once

#include <QByteArrayList>

#include <optional>

namespace velvora::test {

struct BancadaDoSat {
    static constexpr const char* kCodigoDeAtivacao = "codigo-secreto";

    /// The PKCS#12 file that signs the documents.
    QString certificado, senha;
    /// Replaces the next answer, its first field the call's session unless `sessaoDaResposta` gives another. A null
    /// array stands for a null pointer.
    std::optional<QByteArray> proximaResposta;
    std::optional<QByteArray> sessaoDaResposta;

    /// Each call: the function's name and its arguments.
    QList<QByteArrayList> chamadas;
    /// The last document issued.
    QByteArray emitido;
    int numero = 4566;
};

} // namespace velvora::test
