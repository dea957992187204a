// An NF-e component whose every service is at the loopback authority, and the answers that a state gives.
#pragma once

#include "dfe/nfe/componente.h"
#include "support/dfe/autoridade_fiscal.h"
#include "support/nfe/notas.h"

namespace velvora::test {

inline constexpr const char* kRecibo = "351000000000001";
inline constexpr const char* kProtocolo = "135240000000001";
inline constexpr const char* kProtocoloDoEvento = "135240000000777";
inline constexpr const char* kJustificativa = "Erro na digitação & nos <valores>";

/// An answer's root, with the common fields before `campos`. Its reason is "Motivo " and the status.
QByteArray Retorno(const QByteArray& raiz, int cStat, const QByteArray& campos = {});
QByteArray ProtNFe(const QString& chave, int cStat, const QString& digest = {});
/// Without a type or a sequence (0) where the registration names none.
QByteArray RetEvento(const QString& chave, int cStat, const QString& tipo, int sequencia = 1);

/// The published schemas of `pasta` copied into `destino`, where those of the processed notes and events take any
/// content, so that what a test of the readings keeps is judged by the reading alone. Empty without `pasta`.
QString SchemasQueTomamOsProcessados(const QString& pasta, const QTemporaryDir& destino);

class TesteComSefaz : public TesteComAutoridade {
protected:
    void SetUp() override;

    void ReceberLote();
    /// With each note of the list under the status given for it.
    void ProcessarLote(std::vector<int> situacoes);
    void ResponderConsulta(const nfe::NotaFiscal& nota, int cStat, const QByteArray& eventos = {});
    void ResponderEventos(const QByteArray& registros, int cStat = 128);

    /// With its key already made.
    nfe::NotaFiscal& Adicionar(nfe::TNFe modelo = NotaDeExemplo(), int numero = 123);
    nfe::NotaFiscal& Autorizada();
    /// Errors then go to `erros` instead of being thrown.
    void TratarErros();

    QString Schema(const QString& nome) const { return conf.Arquivos.PathSchemas + '/' + nome + ".xsd"; }

    nfe::TVEVaNFe componente{{pasta.Caminho(), relogio}};
    nfe::TConfiguracoesNFe& conf = componente.Configuracoes;
    nfe::TWebServices& servicos = componente.WebServices;
    QStringList erros;
};

} // namespace velvora::test
