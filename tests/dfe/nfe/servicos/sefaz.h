// A component whose every service is at a loopback server, and the answers that an authority would give.
#pragma once

#include "dfe/nfe/componente.h"
#include "support/dfe/juizes.h"
#include "support/nfe/notas.h"

namespace velvora::test {

inline constexpr const char* kRecibo = "351000000000001";
inline constexpr const char* kProtocolo = "135240000000001";
inline constexpr const char* kProtocoloDoEvento = "135240000000777";
inline constexpr const char* kJustificativa = "Erro na digitação & nos <valores>";

QByteArray Tag(const QByteArray& nome, const QString& valor);
/// An answer's root, with the common fields before `campos`. Its reason is "Motivo " and the status.
QByteArray Retorno(const QByteArray& raiz, int cStat, const QByteArray& campos = {});
QByteArray ProtNFe(const QString& chave, int cStat, const QString& digest = {});
QByteArray RetEvento(const QString& chave, int cStat, const QString& tipo, int sequencia = 1);
/// Packed by the gzip program.
QByteArray Compactado(const QByteArray& xml);

class TesteComSefaz : public testing::Test {
protected:
    void SetUp() override;

    /// Queues an answer. A function is called when the request arrives, after the notes have been signed.
    void Responder(const QByteArray& resultado, const QByteArray& documento);
    void ResponderDepois(const QByteArray& resultado, std::function<QByteArray()> documento);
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

    QByteArray UltimoPedido() const { return sefaz.Pedidos().back().Corpo; }
    /// "/NFe_SP_H/NfeAutorizacao": the section and the key that gave the last request its address.
    QByteArray UltimoDestino() const { return sefaz.Pedidos().back().Caminho; }
    QByteArray UltimaAcao() const;
    QByteArray Salvo(const QString& nome) const;
    /// Every file in the program's folder, relative to it.
    QStringList Arquivos() const;
    QString Schema(const QString& nome) const { return conf.Arquivos.PathSchemas + '/' + nome + ".xsd"; }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    ServidorHttp sefaz;
    nfe::TVEVaNFe componente{{pasta.Caminho(), relogio}};
    nfe::TConfiguracoesNFe& conf = componente.Configuracoes;
    nfe::TWebServices& servicos = componente.WebServices;
    QStringList erros;
};

} // namespace velvora::test
