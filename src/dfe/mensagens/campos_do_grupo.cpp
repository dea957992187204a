#include "dfe/mensagens/campos_do_grupo.h"

#include "dfe/erro.h"

namespace velvora::dfe {

CamposDoGrupo::CamposDoGrupo(const Trecho& grupo)
{
    leitor_.Grupo = grupo;
}

QString CamposDoGrupo::CNPJCPF() const
{
    return Um("CNPJ", "CPF");
}

QString CamposDoGrupo::Um(const char* tag, const char* outra) const
{
    const QString primeiro = Ler<QString>(tcStr, tag, true);
    return primeiro.isEmpty() ? Ler<QString>(tcStr, outra, true) : primeiro;
}

Trecho CamposDoGrupo::Filho(const char* tag) const
{
    Trecho achado;
    Leiaute(leitor_).SoFilhos().Grupo(tag, {}, [&] { achado = leitor_.Grupo; });
    return achado;
}

Trecho CamposDoGrupo::Abaixo(const char* tag) const
{
    Trecho achado;
    Leiaute(leitor_).Grupo(tag, {}, [&] { achado = leitor_.Grupo; });
    return achado;
}

Trecho CamposDoGrupo::Exigido(const char* tag) const
{
    const Trecho achado = Filho(tag);
    if (!achado)
        throw EVEVaDFeErro(GrupoQueFalta(Grupo(), tag));
    return achado;
}

} // namespace velvora::dfe
