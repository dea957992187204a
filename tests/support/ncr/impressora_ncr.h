// An NCR fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// answers SYN with its sequence number, checks each command packet's length, separators, sequence and checksum, fails
// the test for a packet that is wrong and refuses it with NAK. It acknowledges a packet, carries it out once (a packet
// sent again with the same sequence number is only acknowledged), and gives the answer packet on ENQ. It keeps the
// books of a coupon and of the day, and answers the rest from a table that the test may change.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDateTime>

namespace velvora::test {

/// The data of an answer, its fields back to back in their widths; or a refusal, by class and code.
struct ResultadoNCR {
    QByteArray dados;
    int classe = 0, codigo = 0;
};

class ImpressoraNCR : public ModeloDeImpressora<ResultadoNCR>, public LivrosDaVenda {
public:
    using Resultado = ResultadoNCR;
    using Falha = FalhaDaLinha;
    static Resultado Recusa(int classe, int codigo) { return {.classe = classe, .codigo = codigo}; }

    ImpressoraNCR();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    /// The commands as in `Recolher`: the number and the parameters, divided by "|".
    Resultado Executar(const QByteArray& comando);

    quint8 sequenciaDoSincronismo = 40; ///< what it answers SYN with
    int ocupadaNoACK = 0;               ///< packets answered with DC1 in place of ACK, unread
    int ocupadaNoENQ = 0;               ///< ENQs answered with DC1 before the answer
    int NAKsEnviados = 0, repeticoes = 0, sincronismos = 0;
    QByteArrayList linhas; ///< printed by command 204

    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30, 15)};
    QDate movimento{2024, 3, 15};
    bool diaFechado = false; ///< after a Z, until the next day's first X
    bool intervencao = false, comCheque = false, comCMC7 = false;
    QByteArray colunas = "48";
    QByteArray numeroSerie = "NC0123456789", numeroECF = "007", loja = "001";
    QByteArray CNPJ = "11.222.333/0001-81", IE = "110.042.490.114";
    int CRO = 2, CRZ = 40, CCF = 80, COOInicial = 90;
    qint64 grandeTotalDoDia = 2'150'000'000LL + 12345; ///< in cents, at the last Z
    qint64 isencao = 2000, substituicao = 1000, naoTributado = 3000, acrescimos = 0;

    struct Aliquota {
        qint64 centesimos; ///< 1800 for 18 %
        bool icms = true;
        qint64 total = 0;
    };
    struct Forma {
        QByteArray descricao;
        bool vinculado = false;
        qint64 total = 0;
    };
    struct Comprovante {
        QByteArray descricao;
        int contador = 0;
        qint64 total = 0;
    };
    std::vector<Aliquota> aliquotas{{1800, true, 15000}, {700, true, 0}};
    std::map<int, Forma> formas{{1, {"DINHEIRO"}}, {2, {"CARTAO", true, 2550}}};
    std::map<int, Comprovante> comprovantes{{1, {"SANGRIA", 4, 3000}}, {2, {"SUPRIMENTO", 1, 10000}}};
    qint64 sangrias = 0;

    /// A payment of the open or the last coupon. Status "2" has a linked voucher still to print.
    struct Pagamento {
        int forma;
        qint64 valor;
        char estado;
    };
    std::vector<Pagamento> pagamentos;

    enum class Documento { Nenhum, Cupom, NaoFiscal, Relatorio, Vinculado };
    Documento aberto = Documento::Nenhum;
    bool totalizado = false;
    bool horarioVerao = false, poucoPapel = false, chequePronto = false, gavetaAberta = false;
    QByteArrayList consumidor, rodape; ///< the parameters of 207 and 233
    QByteArrayList tributacoes;        ///< the tax type of each item sold

    /// It adds up the gross sales.
    qint64 GrandeTotal() const { return grandeTotalDoDia + vendaBruta; }

private:
    QByteArray ReceberByte(char byte);
    QByteArray AtenderPacote();
    QByteArray Pacote(quint8 sequencia, quint8 comando, const Resultado& resultado) const;

    Resultado Vender(const QByteArrayList& campos);
    Resultado Pagar(const QByteArrayList& campos);
    Resultado Fechar();
    Resultado Reduzir();

    QByteArray entrada_;
    std::optional<quint8> ultima_;
    QByteArray resposta_, respostaAnterior_;
    bool respostaPendente_ = false;
    FalhaDaLinha falhaDaResposta_ = FalhaDaLinha::Nenhuma;
    int listagem_ = 0;
    QDate ultimaReducao_{2024, 3, 14};
    bool cupomCancelavel_ = false; ///< the last document is a coupon that may still be cancelled
    qint64 ultimoCupom_ = 0, naoFiscal_ = 0,
           naoFiscalPago_ = 0; ///< the position of the next entry that 169 or 165 gives
};

} // namespace velvora::test
