// An Epson fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// checks each frame's layout, escapes, sequence and checksum, and fails the test for a frame that is wrong.
// It keeps the books of a sale, and answers everything else from a table that the test may change.
#pragma once

#include <QByteArrayList>
#include <QStringList>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace velvora::test {

class ImpressoraEpson {
public:
    struct Resultado {
        QByteArray campos; ///< separated by "|"
        int retorno = 0;
        int statusDaImpressora = 0;
    };
    static Resultado Recusa(int retorno) { return {.retorno = retorno}; }

    enum class Falha {
        Nenhuma,
        NAK,              ///< the command is refused unread
        Ruido,            ///< likewise, with a byte that means nothing
        Surda,            ///< the command is lost on its way
        Muda,             ///< it is carried out, and nothing comes back
        SoACK,            ///< it is carried out, and the reply is lost
        SemACK,           ///< the reply comes unannounced
        ChecksumErrado,   ///< the first copy of the reply is damaged
        RespostaAtrasada, ///< a reply to the command before comes first
        Trabalhando,      ///< two "still working" blocks come first
    };

    ImpressoraEpson();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);
    /// The same printer for a transport that needs no frames. The command is as in `Recolher`.
    Resultado Executar(const QByteArray& comando);

    /// The commands carried out or refused since the last call, as "0A18|0004|2".
    QByteArrayList Recolher() { return std::exchange(comandos_, {}); }
    /// The answer, once, to the next command that begins so.
    void Responder(const QByteArray& inicio, const Resultado& resultado) { avulsas_.emplace_back(inicio, resultado); }
    int StatusFiscal() const { return modo | documento; }
    const QByteArray& UltimaResposta() const { return ultimaResposta_; }

    std::deque<Falha> falhas; ///< one for each frame that comes
    /// By the beginning of the command; the longest match wins.
    std::map<QByteArray, Resultado> tabela;
    int modo = 0xC000;
    int documento = 0;
    int COO = 100;
    std::vector<qint64> itens; ///< of the current coupon, in cents; 0 once cancelled
    qint64 vendaBruta = 0, descontos = 0, cancelamentos = 0;
    int ACKsRecebidos = 0, NAKsRecebidos = 0;

private:
    QByteArray ReceberByte(char byte);
    QByteArray AtenderQuadro();
    QByteArray Quadro(quint8 sequencia, const Resultado& resultado) const;
    Resultado Vender(const QByteArrayList& campos);
    Resultado Ajustar(const QByteArrayList& campos);
    Resultado Cancelar(const QByteArrayList& campos);
    Resultado Pagar(qint64 valor);
    Resultado Abrir(int tipo);
    Resultado Fechar(const QByteArray& campos = {});
    Resultado DaTabela(const QByteArray& comando) const;
    qint64 Subtotal() const;

    enum class Lendo { Nada, Sequencia, Campos, Escapado, Checksum } lendo_ = Lendo::Nada;
    QByteArrayList campos_;
    QByteArray checksum_;
    quint16 soma_ = 0;
    quint8 sequencia_ = 0, ultimaSequencia_ = 0;
    QByteArray ultimaResposta_;

    QByteArrayList comandos_;
    std::vector<std::pair<QByteArray, Resultado>> avulsas_;
    qint64 ajusteDoSubtotal_ = 0, pago_ = 0;
};

/// "inicio|inicio+1|...", so that a value tells from which field it was read.
QByteArray CamposNumerados(int inicio, int quantos);

} // namespace velvora::test
