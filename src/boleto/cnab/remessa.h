// A remittance file in the making. It counts the records, so that no bank layout has to.
// They go to a temporary file as they come, which takes the real name only in Concluir.
#pragma once

#include "boleto/cnab/registro.h"

#include "base/arquivos.h"

#include <QDateTime>

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>

namespace velvora::boleto {

class TVEVaBancoClass;
class TVEVaCedente;

class Remessa {
public:
    /// `banco` is the three digits that the file carries.
    Remessa(const QString& caminho, TVEVaLayoutRemessa layout, const QString& banco, int numero,
            const QDateTime& geradaEm);

    const QString Banco;
    const int Numero;
    const QDateTime GeradaEm;

    void Adicionar(const Registro& registro);
    /// A record narrower than the layout's, for a bank whose manual lays one out so.
    void AdicionarCurto(const Registro& registro);
    /// CNAB 400: ends the record with its number in the file, at 395-400.
    void AdicionarNumerado(const Registro& registro);

    /// How many were added so far.
    int Registros() const { return registros_; }

    /// CNAB 240, one batch to a file: a detail record filled up to its movement code (1-17), of the segment
    /// `letra` ('P', 'Q', ...).
    Registro Segmento(char letra, QAnyStringView movimento) const;

    /// What a bank makes of its issuer, or of itself, for every title (the agency, account or agreement as its
    /// records carry them): made for the first title and kept until the file is done, as neither changes while
    /// it is written. `fazer` takes `de` alone:
    ///
    ///     detalhe.Literal(18, remessa.UmaVez<AgenciaEConta>(cedente));
    template <auto fazer, typename De>
    const auto& UmaVez(const De& de) const
    {
        static_assert(std::is_base_of_v<TVEVaCedente, De> || std::is_base_of_v<TVEVaBancoClass, De>,
                      "only the issuer and the bank stay the same for the whole file");
        using Valor = std::decay_t<std::invoke_result_t<decltype(fazer), const De&>>;
        static char chave = 0; // one for each `fazer`, never merged with another as a constant could be
        for (const Feito& feito : feitos_) {
            if (feito.chave == &chave && feito.de == &de)
                return *std::any_cast<Valor>(&feito.valor);
        }
        return *std::any_cast<Valor>(&feitos_.emplace_back(&chave, &de, std::invoke(fazer, de)).valor);
    }

    void Concluir();

private:
    struct Feito {
        const void* chave;
        const void* de;
        std::any valor;
    };
    mutable std::deque<Feito> feitos_; ///< of UmaVez; a deque, so that what it gave stays where it is

    void Gravar(const Registro& registro);
    void Esvaziar();

    const QByteArray bancoEmBytes_; ///< Banco, for the start of every segment
    Registro inicioDoSegmento_;     ///< what every CNAB 240 segment holds before its number in the batch
    ArquivoEmPartes arquivo_;
    static constexpr qsizetype tamanhoDosPendentes = 64 * 1024;
    std::unique_ptr<char[]> pendentes_; ///< records, with their CR LF, that are not in the file yet
    qsizetype usados_ = 0;              ///< of pendentes_
    int tamanho_;
    int registros_ = 0;
};

} // namespace velvora::boleto
