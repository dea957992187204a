// A DataRegis fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by
// one, knows a frame by its length byte, checks its sum and its sequence number, and answers as the printer does:
// ACK and the outcome in the next status, EOT for nothing, or BS and the data in blocks, each sent when the last one
// was acknowledged with EOT. It speaks the old dialect, or the new one for the versions that end in 03 and 04, and
// keeps the books of a coupon and of the day from the commands that it carries out.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDateTime>

namespace velvora::test {

/// The data of a reply, or, without data, the outcome that the next status tells.
struct ResultadoDataRegis {
    QByteArray dados;
    char codigo = 'K';
    bool nada = false; ///< answered with EOT
};

class ImpressoraDataRegis : public ModeloDeImpressora<ResultadoDataRegis>, public LivrosDaVenda {
public:
    using Resultado = ResultadoDataRegis;
    using Falha = FalhaDaLinha;
    static Resultado Codigo(char codigo) { return {.codigo = codigo}; }

    ImpressoraDataRegis();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    QByteArray versao = "01.01";
    QByteArray numeroECF = "001", numeroSerie = "DR12345";
    QByteArray CNPJ = "11.222.333/0001-81", IE = "110.042.490.114";
    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30, 15)};
    bool horarioVerao = false, poucoPapel = false, gavetaAberta = false;
    char estado = 'L';
    /// How many status requests still find it printing.
    int imprimindo = 0;
    int CRO = 2, CRZ = 40, CCF = 12, COOInicial = 90, operador = 0;
    qint64 grandeTotal = 2'150'000'000LL + 12345, acrescimos = 0; ///< in cents

    struct Aliquota {
        char letra;
        qint64 percentual; ///< in hundredths
        qint64 total = 0;
    };
    struct Forma {
        QByteArray descricao;
        bool vinculado = true;
        qint64 total = 0;
    };
    struct Totalizador {
        QByteArray descricao;
        qint64 total = 0;
    };
    std::vector<Aliquota> aliquotas{{'T', 1800, 12345}, {'T', 700}, {'F', 0, 1000}, {'I', 0, 2000}, {'N', 0, 3000}};
    std::vector<Forma> formas{{"DINHEIRO", false, 100000}, {"CARTAO", true, 2550}};
    std::vector<QByteArray> tiposDeDocumento{"CONTA", "NOTINHA"};
    std::vector<Totalizador> totalizadores{{"SANGRIA", 3000}, {"SUPRIMENTO", 0}};
    std::vector<std::pair<QByteArray, QByteArray>> unidades{{"01", "UN"}, {"02", "KG"}};

    /// What it printed: footers, lines of reports and vouchers, cheques.
    QByteArrayList impressos;
    std::vector<int> sequencias;
    qint64 sangrias = 0;

    bool DialetoNovo() const { return versao.endsWith("03") || versao.endsWith("04"); }
    bool ComUnidades() const { return versao.endsWith("05") || versao.endsWith("06"); }

private:
    QByteArray Atender(const QByteArray& quadro);
    Resultado Executar(const QByteArray& comando);
    QByteArray Status();
    /// BS and the first block; the others wait for EOT.
    QByteArray Dados(char eco, const QByteArray& dados);

    Resultado Vender(const QByteArray& comando);
    Resultado Pagar(const QByteArray& comando);
    Resultado Imprimir(const QByteArray& comando, char documento);
    void FecharDocumento();

    QByteArray Identidade() const;
    QByteArray Data() const;
    QByteArray Contadores() const;
    QByteArray Totais() const;
    QByteArray TotaisDoDia() const;
    QByteArray Aliquotas() const;
    QByteArray Formas() const;

    QByteArray entrada_;
    QByteArrayList blocos_;
    QByteArray ultimoQuadro_, ultimaResposta_;
    char ultimoCodigo_ = 'K';
    enum class Documento { Nenhum, Cupom, NaoFiscal, Relatorio } aberto_ = Documento::Nenhum;
    QByteArrayList registros_; ///< of the coupon's items, to find the one to cancel
    qint64 naoFiscal_ = 0, pagoNaoFiscal_ = 0, ultimoCupom_ = 0;
    int ultimoPagamento_ = -1;
};

} // namespace velvora::test
