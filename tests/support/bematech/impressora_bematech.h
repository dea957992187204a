// A Bematech fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// checks each frame's length, prefix and sum, and fails the test for a frame that is wrong. A printer of the older
// generation ignores frames that begin with FS. It keeps the books of a sale, rates 18% at its first position, and
// answers registers from its books or from a table of raw bytes that the test may change.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

namespace velvora::test {

struct ResultadoBematech {
    QByteArray dados;
    int st1 = 0, st2 = 0, st3 = 0;
};

class ImpressoraBematech : public ModeloDeImpressora<ResultadoBematech>, public LivrosDaVenda {
public:
    using Resultado = ResultadoBematech;
    using Falha = FalhaDaLinha;
    /// A refusal with the extended code on the newer printers, and "Comando não executado" on the older ones. The
    /// reply still carries as many bytes of data as the command's reply has.
    Resultado Recusa(int st3, int bytes = 0) const;

    explicit ImpressoraBematech(bool comMFD = true);

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    /// Packed digits, two to a byte, with zeros on the left.
    static QByteArray Bcd(qint64 valor, int bytes);

    enum class Documento { Nenhum, Cupom, NaoFiscal, Relatorio, Vinculado };

    bool comMFD;
    int st1 = 0; ///< added to every reply, such as 0x40 for low paper
    int framesRecebidos = 0;
    /// Registers set here answer as they are; the others come from the books.
    std::map<int, QByteArray> registros;

    Documento documento = Documento::Nenhum;
    bool pagando = false;
    qint64 grandeTotal = 0, sangrias = 0, suprimentos = 0, recebimentos = 0;
    int CRZ = 0;
    QByteArrayList linhas; ///< printed in reports and linked vouchers

private:
    Resultado Abrir(Documento tipo);
    Resultado Fechar();
    Resultado VenderItem(const QByteArray& campos);
    Resultado ItemNaoFiscal(const QByteArray& campos);
    Resultado Pagamento(const QByteArray& campos);
    Resultado Reducao();
    QByteArray Registro(int numero) const;
    QByteArray Parciais() const;
    QByteArray AtenderQuadro(const QByteArray& corpo);
    Resultado Executar(const QByteArray& comando);
    QByteArray Resposta(const Resultado& resultado, bool variavel) const;
    static bool TamanhoVariavel(const QByteArray& comando);

    QByteArray recebido_;
};

} // namespace velvora::test
