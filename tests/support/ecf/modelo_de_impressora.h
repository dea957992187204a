// What the model of any fiscal printer keeps besides its protocol: the commands that it got, the answers that the test
// sets (a table by the command's beginning, where the longest match wins, and answers for one time only), the faults
// to show on the coming frames, and the books of a sale. A protocol's model derives from it, reads its own frames,
// writes its own replies, and shares no code with the driver.
#pragma once

#include <QByteArrayList>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace velvora::test {

/// What goes wrong with one frame. A protocol's model shows those that its link can have.
enum class FalhaDaLinha {
    Nenhuma,
    NAK,              ///< the command is refused unread
    Ruido,            ///< likewise, with a byte that means nothing
    Surda,            ///< the command is lost on its way
    Muda,             ///< it is carried out, and nothing comes back
    SoACK,            ///< it is carried out, and the reply is lost
    SemACK,           ///< the reply comes unannounced
    ChecksumErrado,   ///< the first copy of the reply is damaged
    RespostaAtrasada, ///< a reply to the command before comes first
    Trabalhando,      ///< "still working" comes first
};

/// A coupon's figures and the day's, in cents.
struct LivrosDaVenda {
    int COO = 100;
    std::vector<qint64> itens; ///< of the current coupon; 0 once cancelled
    qint64 vendaBruta = 0, descontos = 0, cancelamentos = 0;
    qint64 ajusteDoSubtotal = 0, pago = 0;

    qint64 Subtotal() const;
    qint64 Falta() const { return std::max<qint64>(Subtotal() - pago, 0); }
    qint64 Troco() const { return std::max<qint64>(pago - Subtotal(), 0); }

    /// Takes the next COO and starts the coupon's books anew.
    void AbrirCupom();
    /// How many items the coupon has.
    qsizetype Vender(qint64 total);
    /// A negative amount is a discount: on the last item, or on the subtotal.
    void Ajustar(qint64 valor, bool noSubtotal);
    /// What the item was worth. Items count from 1.
    qint64 CancelarItem(int numero);
    /// What the coupon was worth.
    qint64 CancelarCupom();
    void Pagar(qint64 valor) { pago += valor; }
};

template <typename Resultado>
class ModeloDeImpressora {
public:
    /// The commands carried out or refused since the last call, with their fields divided by the separator.
    QByteArrayList Recolher() { return std::exchange(comandos_, {}); }
    /// The answer, once, to the next command that begins so.
    void Responder(const QByteArray& inicio, const Resultado& resultado) { avulsas_.emplace_back(inicio, resultado); }

    std::deque<FalhaDaLinha> falhas; ///< one for each frame that comes
    std::map<QByteArray, Resultado> tabela;

protected:
    ModeloDeImpressora(char separador, std::map<QByteArray, Resultado> respostas)
        : tabela(std::move(respostas)), separador_(separador)
    {
    }

    /// Notes the command down, and gives the one-time answer set for it, if any.
    std::optional<Resultado> Anotar(const QByteArray& comando)
    {
        comandos_ << comando;
        for (auto avulsa = avulsas_.begin(); avulsa != avulsas_.end(); ++avulsa) {
            if (comando.startsWith(avulsa->first)) {
                const Resultado resultado = avulsa->second;
                avulsas_.erase(avulsa);
                return resultado;
            }
        }
        return std::nullopt;
    }

    /// The table's answer to the longest beginning of the command in whole fields; an empty one when none matches.
    Resultado DaTabela(const QByteArray& comando) const
    {
        for (QByteArrayList campos = comando.split(separador_); !campos.isEmpty(); campos.removeLast())
            if (const auto linha = tabela.find(campos.join(separador_)); linha != tabela.end())
                return linha->second;
        return {};
    }

    FalhaDaLinha ProximaFalha()
    {
        if (falhas.empty())
            return FalhaDaLinha::Nenhuma;
        const FalhaDaLinha falha = falhas.front();
        falhas.pop_front();
        return falha;
    }

private:
    char separador_;
    QByteArrayList comandos_;
    std::vector<std::pair<QByteArray, Resultado>> avulsas_;
};

/// "inicio|inicio+1|...", so that a value tells from which field it was read.
QByteArray CamposNumerados(int inicio, int quantos, char separador = '|');

} // namespace velvora::test
