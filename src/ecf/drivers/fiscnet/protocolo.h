// Commands and replies of the FiscNET text protocol. A command is a line of text: "{", its counter, ";", its name,
// ";", its named parameters separated by blanks, ";", the length of what came before and "}":
//
//     {7;LeInteiro;NomeInteiro="COO";30}
//
// A reply has the same shape, with the return code in place of the name: {7;0;ValorInteiro=123;21}.
#pragma once

#include "base/arredondamento.h"
#include "ecf/kit/sequencia.h"

#include <QByteArrayList>
#include <QDateTime>
#include <optional>

namespace velvora::ecf {

/// A text as it goes between the quotes of a parameter: backslashes doubled, quotes escaped, control bytes and those
/// from 0x80 up as "\x" and two hexadecimal digits, trailing blanks removed. An escape "\x41" that the caller wrote
/// reaches the printer unchanged.
QByteArray CodificarTextoFiscNET(const QByteArray& texto);
/// A number as the protocol writes it: rounded to 4 decimals, half even, with a decimal comma and no trailing zeros.
QByteArray NumeroFiscNET(Decimal valor);

/// The size of the reply with which the bytes begin: up to its first closing brace outside quotes, or all of them.
qsizetype FimDaRespostaFiscNET(QByteArrayView bytes);
/// The counter that a reply echoes; nothing when it is not a number.
std::optional<int> ContDaRespostaFiscNET(QByteArrayView bytes);

class TVEVaECFFiscNETComando {
public:
    /// Starts a new command: the counter moves on, from 1 to 250 and round again, and the parameters are cleared.
    void SetNomeComando(const QByteArray& nome);

    /// An empty text adds nothing. The text is already in the printer's code page.
    TVEVaECFFiscNETComando& AddParamString(const char* nome, const QByteArray& texto);
    TVEVaECFFiscNETComando& AddParamInteger(const char* nome, qint64 numero);
    TVEVaECFFiscNETComando& AddParamDouble(const char* nome, Decimal valor);
    TVEVaECFFiscNETComando& AddParamBool(const char* nome, bool sim);
    /// `tipo` "H" or "T" sends the time, any other the date.
    TVEVaECFFiscNETComando& AddParamDateTime(const char* nome, char tipo, const QDateTime& momento);
    /// A parameter that is already in its wire form.
    TVEVaECFFiscNETComando& AddParamPronto(const QByteArray& parametro);

    QByteArray Comando() const;
    const QByteArray& NomeComando() const { return nome_; }
    const QByteArrayList& Params() const { return params_; }
    int Cont() const { return cont_.Atual(); }

    int TimeOut = 0; ///< extra seconds that this command needs; 0 for none

private:
    Sequencia cont_{1, 250, 0};
    QByteArray nome_;
    QByteArrayList params_;
};

class TVEVaECFFiscNETResposta {
public:
    /// Parses the reply; an empty one only clears. Raises EVEVaECFErro for a counter or a return code that is not a
    /// number, leaving no parameters.
    void SetResposta(const QByteArray& resposta);
    const QByteArray& Resposta() const { return resposta_; }

    /// The decoded value of a parameter, by its name in any case; empty when the reply lacks it.
    QByteArray Valor(QByteArrayView nome) const;

    quint8 Cont() const { return cont_; }
    int CodRetorno() const { return codRetorno_; }
    /// Read, and never compared with anything.
    int Tamanho() const { return tamanho_; }
    /// Each as the name, "=" and the decoded value.
    const QByteArrayList& Params() const { return params_; }

private:
    QByteArray resposta_;
    quint8 cont_ = 0;
    int codRetorno_ = 0;
    int tamanho_ = 0;
    QByteArrayList params_;
};

} // namespace velvora::ecf
