// Giving up a range of document numbers. Each family adds the first and the last number, whose tags are its own.
#pragma once

#include "dfe/mensagens/mensagem.h"

namespace velvora::dfe {

inline constexpr int kInutilizacaoHomologada = 102;
inline constexpr int kInutilizacaoJaPedida = 563;

struct RetornoDaInutilizacao : RetornoDFe {
    QString Id, xJust; ///< The request's, when the text holds it too.
    int ano = 0;
    QString CNPJ;
    int Modelo = 0, Serie = 0;
    QDateTime dhRecbto;
    QString nProt;

protected:
    /// Reads an answer by itself or after its request. `numeros` is given the answer's group.
    bool LerXml(const QByteArray& xml, const Familia& familia, const std::function<void(const Trecho&)>& numeros);
};

struct PedidoDeInutilizacao : PedidoDFe {
    QString ID; ///< Set by writing and by reading.
    int cUF = 0, ano = 0;
    QString CNPJ;
    int modelo = 0, serie = 0;
    QString xJust;

    QString ObterNomeArquivo() const;

protected:
    struct Numero {
        const char* tag;
        int valor;
    };

    /// Whether the family's identifier holds the year.
    enum class ComAno { Nao, Sim };

    /// "ID", the state, the year's last two digits when the family has them, the CNPJ's digits, the model, the
    /// series and both numbers: the Id of infInut.
    QString Identificador(ComAno comAno, int inicial, int final) const;
    /// Sets ID and writes the request under `raiz` ("inutNFe"), with an alert for an identifier that is short.
    bool Escrever(QByteArrayView raiz, const Familia& familia, ComAno comAno, Numero inicial, Numero final);
    /// The fields of infInut, after its Id.
    void EscreverFaixa(Numero inicial, Numero final);
    void LerFaixa(const Trecho& infInut);
};

} // namespace velvora::dfe
