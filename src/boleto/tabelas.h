// The shapes of a bank's code tables.
#pragma once

#include "base/codigos.h"
#include "boleto/tipo_ocorrencia.h"

#include <span>
#include <utility>
#include <vector>

namespace velvora::boleto {

/// A remittance kind and the bank's command code for it.
using Comando = Codificado<TVEVaTipoOcorrencia>;

/// A document species ("DM") and the bank's code for it.
using Especie = Codificado<QStringView>;

/// Read in both directions; where a code or a kind stands twice, the first row wins.
struct Ocorrencia {
    int codigo;
    TVEVaTipoOcorrencia tipo;
    const char* descricao;
};

/// A row without text stands for a reason that the bank lacks under its group's kinds, though a later group, which
/// it shares with other banks, has it.
struct Motivo {
    int codigo;
    const char* descricao = nullptr;
};

/// The reasons of the occurrences of `tipos`; of every occurrence when `tipos` is empty.
struct GrupoDeMotivos {
    std::vector<TVEVaTipoOcorrencia> tipos;
    std::span<const Motivo> motivos;
    /// Whether a reason that the group lacks under its kinds is named as MotivoNaoListado says, or is an
    /// empty text.
    bool nomeiaOsOutros = true;
    /// Whether the group is the bank's whole list for its kinds, so that a reason that it lacks is not looked for in
    /// later groups.
    bool substitui = false;
};

/// What a reason that no group lists is called: "07 - Outros Motivos", with the code in `largura`
/// digits (a longer code keeps its first digits), or an empty text where `largura` is 0.
struct MotivoNaoListado {
    int largura = 0;
    /// Under an occurrence that no group names, an empty text all the same.
    bool soDosTiposListados = false;
};

/// The return tables of one layout. A code or kind is looked for in `ocorrencias`, then in `comuns`,
/// which a bank shares between its layouts.
struct TabelasDeRetorno {
    std::span<const Ocorrencia> ocorrencias;
    std::span<const GrupoDeMotivos> motivos; ///< searched in order, until one has both kind and reason
    std::span<const Ocorrencia> comuns = {};
    /// Codes of `comuns` that this bank does not have, in either direction.
    std::span<const int> semOsComuns = {};
    /// The code of a kind that neither table has, which is then described as that code: by default the confirmed
    /// entry's, which most banks answer.
    const char* codigoPadrao = "02";
    MotivoNaoListado naoListado = {};
    /// The kind of a code that neither table has.
    TVEVaTipoOcorrencia tipoPadrao = toRetornoOutrasOcorrencias;
};

/// The reasons of the codes in `faixas` (each from and to, both included): those of `conhecidos` as they are,
/// and any other as its code in two digits, "-" and what the group is about ("05-Motivo de rejeição"), for a
/// manual that lists codes without their texts. The span lives as long as the program.
std::span<const Motivo> MotivosComAssunto(std::span<const Motivo> conhecidos,
                                          const std::vector<std::pair<int, int>>& faixas, const QString& assunto);

/// The bank's code of a species, compared trimmed; a species that the table lacks goes as it is, for its field to
/// fill or cut. A view of the table's code or of `especie`, for the field that it goes to: a species of each title
/// makes no text of its own.
QAnyStringView CodigoDaEspecie(std::span<const Especie> especies, const QString& especie);

/// IntZeroFill(codigo, largura) and " - Outros Motivos".
QString OutrosMotivos(int codigo, int largura);

} // namespace velvora::boleto
