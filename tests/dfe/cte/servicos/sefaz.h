// A CT-e component whose every service is at the loopback authority, and the answers that a state gives.
#pragma once

#include "dfe/cte/componente.h"
#include "support/cte/ctes.h"
#include "support/dfe/autoridade_fiscal.h"

namespace velvora::test {

inline constexpr const char* kReciboCTe = "351000000000001";
inline constexpr const char* kProtocoloCTe = "135240000000001";
inline constexpr const char* kProtocoloDoEventoCTe = "135240000000777";

/// An answer's root in the CT-e's namespace, with the common fields before `campos`.
QByteArray RetornoCTe(const QByteArray& raiz, int cStat, const QByteArray& campos = {});
QByteArray ProtCTe(const QString& chave, int cStat, const QString& digest = {});
/// The cancellation of the CT-e of that key (under the type given), registered: a processed event that the published
/// schemas take.
QByteArray ProcEventoCTe(const QString& chave, const QByteArray& tipo = "110111");

class TesteComSefazCTe : public TesteComAutoridade {
protected:
    void SetUp() override;

    void ReceberLote(const QString& recibo = kReciboCTe);
    /// With each CT-e of the list under the status given for it.
    void ProcessarLote(std::vector<int> situacoes, const QString& recibo = kReciboCTe);
    void ResponderConsulta(const QString& chave, int cStat, const QByteArray& campos);

    /// With its key already made.
    cte::Conhecimento& Adicionar(cte::TCTe modelo = CTeDeExemplo(), int numero = 123);
    /// A CT-e added and signed, with its key, its signed text and the protocol that the state gives it under `cStat`.
    struct Assinado {
        cte::Conhecimento& conhecimento;
        QString chave;
        QByteArray xml, protocolo;
    };
    Assinado AdicionarAssinado(int cStat);
    /// Errors then go to `erros` instead of being thrown.
    void TratarErros();

    QString Schema(const QString& nome) const { return conf.Arquivos.PathSchemas + '/' + nome + ".xsd"; }
    /// The file of that name anywhere in the program's folder.
    QByteArray Achado(const QString& nome) const;

    cte::TVEVaCTe componente{{pasta.Caminho(), relogio}};
    cte::TConfiguracoesCTe& conf = componente.Configuracoes;
    cte::TWebServices& servicos = componente.WebServices;
    QStringList erros;
};

} // namespace velvora::test
