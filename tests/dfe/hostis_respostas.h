// Tables of hostile answers from a tax authority. Each row is the whole body that the loopback server sends, and says
// either what a service reads of it or the line at which it must be refused, naming what is wrong there, with what it
// keeps (its list, its files, its NSU) as it was. The rows come from XML's rules and the published schemas.
#pragma once

#include "base/erro.h"
#include "support/fixtures.h"

#include <QRegularExpression>

#include <functional>

namespace velvora::test::hostis {

/// What a row expects: the text that the service reads (`Le`) or a refusal at a line that names something.
struct Esperado {
    QString lido;
    int linha = 0;
    QString nome;
};

inline Esperado Lido(const QString& lido)
{
    return {.lido = lido};
}

inline Esperado RecusaNa(int linha, const QString& nome)
{
    return {.linha = linha, .nome = nome};
}

struct Linha {
    std::string caso;
    QByteArray corpo;
    Esperado esperado;
};

/// The line, from 1, of the first `marca`.
inline int LinhaDe(const QByteArray& texto, const QByteArray& marca)
{
    const qsizetype onde = texto.indexOf(marca);
    EXPECT_GE(onde, 0) << marca.toStdString();
    return int(texto.first(std::max<qsizetype>(onde, 0)).count('\n')) + 1;
}

/// The text with `de`, which it must hold, replaced once by `para`.
inline QByteArray Trocar(QByteArray texto, const QByteArray& de, const QByteArray& para)
{
    const qsizetype onde = texto.indexOf(de);
    EXPECT_GE(onde, 0) << de.toStdString();
    return onde < 0 ? texto : texto.replace(onde, de.size(), para);
}

/// The text with `hostil` on a line of its own just before the first `antes`, and that line.
inline std::pair<QByteArray, int> NumaLinha(const QByteArray& texto, const QByteArray& antes, const QByteArray& hostil)
{
    const QByteArray mudado = Trocar(texto, antes, "\n" + hostil + antes);
    const qsizetype onde = mudado.indexOf("\n" + hostil + antes);
    return {mudado, int(mudado.first(std::max<qsizetype>(onde, 0)).count('\n')) + 2};
}

/// A row refused at the line where `hostil` was put before `antes`, naming `nome`.
inline Linha RecusadaEm(std::string caso, const QByteArray& corpo, const QByteArray& antes, const QByteArray& hostil,
                        const QString& nome)
{
    const auto [texto, linha] = NumaLinha(corpo, antes, hostil);
    return {std::move(caso), texto, RecusaNa(linha, nome)};
}

/// A row read as `lido` with `hostil` put before `antes`.
inline Linha LidaCom(std::string caso, const QByteArray& corpo, const QByteArray& antes, const QByteArray& hostil,
                     const QString& lido)
{
    return {std::move(caso), Trocar(corpo, antes, hostil + antes), Lido(lido)};
}

inline constexpr const char* kDeclaracaoDoEnvelope = R"(<?xml version="1.0" encoding="utf-8"?>)";

/// What XML's rules refuse in the head and the bytes of any answer. `corpo` begins with kDeclaracaoDoEnvelope and
/// holds `texto`, a value whose bytes the rows change.
inline std::vector<Linha> LinhasDaCodificacao(const QByteArray& corpo, const QByteArray& texto)
{
    EXPECT_TRUE(corpo.startsWith(kDeclaracaoDoEnvelope)) << corpo.left(60).toStdString();
    const QByteArray resto = corpo.sliced(qsizetype(strlen(kDeclaracaoDoEnvelope)));
    const auto com = [&](const QByteArray& declaracao, const QByteArray& bytes) {
        return declaracao + Trocar(resto, texto, "\n" + bytes + texto);
    };
    const int linha = LinhaDe(com({}, "\x01"), "\x01");
    return {
        {"a Latin-1 byte under a declaration of UTF-8", com(kDeclaracaoDoEnvelope, "\xE7"), RecusaNa(linha, "0xE7")},
        {"a Latin-1 byte under no declaration", com({}, "\xE7"), RecusaNa(linha, "0xE7")},
        {"0x81 under windows-1252", com(R"(<?xml version="1.0" encoding="windows-1252"?>)", "\x81"),
         RecusaNa(linha, "0x81")},
        {"UTF-8 accents under US-ASCII", com(R"(<?xml version="1.0" encoding="US-ASCII"?>)", "\xC3\xA9"),
         RecusaNa(linha, "0xC3")},
        {"an overlong form of '/' in UTF-8", com(kDeclaracaoDoEnvelope, "\xC0\xAF"), RecusaNa(linha, "0xC0")},
        {"a comment before the declaration", "<!-- x -->" + corpo, RecusaNa(1, "<?xml")},
        {"standalone=\"talvez\"", R"(<?xml version="1.0" encoding="utf-8" standalone="talvez"?>)" + resto,
         RecusaNa(1, "talvez")},
        {"a declaration without its version", R"(<?xml encoding="utf-8"?>)" + resto, RecusaNa(1, "versão")},
        {"a declaration of XML 2.0", R"(<?xml version="2.0" encoding="utf-8"?>)" + resto, RecusaNa(1, "2.0")},
        {"a DOCTYPE that defines the status",
         QByteArray(kDeclaracaoDoEnvelope) + "<!DOCTYPE Envelope [<!ENTITY s '100'>]>" + resto, RecusaNa(1, "DOCTYPE")},
    };
}

/// Runs each row: `responder` queues its body, `ler` calls the service and says what it read, and `estado` says
/// what must not change when the row is refused.
inline void Julgar(const std::vector<Linha>& linhas, const std::function<void(const QByteArray&)>& responder,
                   const std::function<QString()>& ler, const std::function<QString()>& estado)
{
    for (const Linha& linha : linhas) {
        SCOPED_TRACE(linha.caso);
        responder(linha.corpo);
        const QString antes = estado();
        QString lido, recusa;
        bool recusado = false;
        try {
            lido = ler();
        } catch (const Erro& erro) {
            recusa = MensagemDe(erro);
            recusado = true;
        }
        if (linha.esperado.linha == 0) {
            EXPECT_FALSE(recusado) << recusa.toStdString();
            EXPECT_EQ(lido, linha.esperado.lido);
            continue;
        }
        EXPECT_TRUE(recusado) << "read " << lido.toStdString();
        if (!recusado)
            continue;
        const QRegularExpression lugar(QString(R"(\blinha %1\b.*\bcoluna \d+)").arg(linha.esperado.linha),
                                       QRegularExpression::CaseInsensitiveOption);
        EXPECT_TRUE(recusa.contains(lugar)) << "at line " << linha.esperado.linha << ": " << recusa.toStdString();
        EXPECT_TRUE(recusa.contains(linha.esperado.nome))
            << "naming " << linha.esperado.nome.toStdString() << ": " << recusa.toStdString();
        EXPECT_EQ(estado(), antes);
    }
}

} // namespace velvora::test::hostis
