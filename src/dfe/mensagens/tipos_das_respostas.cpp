#include "dfe/mensagens/tipos_das_respostas.h"

#include <string_view>

namespace velvora::dfe {
namespace {

constexpr TipoDoLeiaute kDaNFe[] = {
#include "dfe/mensagens/tipos_das_respostas_nfe.inc"
};

constexpr TipoDoLeiaute kDoCTe[] = {
#include "dfe/mensagens/tipos_das_respostas_cte.inc"
};

} // namespace

const TiposDoLeiaute& TiposDasRespostasDaNFe()
{
    static const TiposDoLeiaute tipos(kDaNFe);
    return tipos;
}

const TiposDoLeiaute& TiposDasRespostasDoCTe()
{
    static const TiposDoLeiaute tipos(kDoCTe);
    return tipos;
}

const TiposDoLeiaute& TiposDasRespostas(const Familia& familia)
{
    return std::string_view(familia.Sigla) == "NFe" ? TiposDasRespostasDaNFe() : TiposDasRespostasDoCTe();
}

} // namespace velvora::dfe
