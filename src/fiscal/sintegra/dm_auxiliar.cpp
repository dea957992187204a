/*
 * Binds one company's parameters to the statements of procedimentos.h and hands back the queries
 * they open. Most records need only the company and the period and go through DoPeriodo. The
 * details of a reduction Z come after AbreDadosRegistro60M, whose cd_registro60m is the id that
 * 60A, 60D and 60I ask for and whose numserie suits 60R. The NF-e methods read and delete stored
 * XML by access key.
 */
#include "fiscal/sintegra/dm_auxiliar.h"

#include "fiscal/efd/movimento.h"
#include "fiscal/sintegra/procedimentos.h"

namespace velvora::fiscal {

Query TDmAuxiliar::DoPeriodo(const QString& sql, const Periodo& periodo) const
{
    // The period statements name :empresa, :inicio and :diaSeguinte, so ParametrosDe has to supply
    // these three names.
    return db_.Select(sql, ParametrosDe(empresa_, periodo));
}

Query TDmAuxiliar::AbreDadosRegistro50(const Periodo& periodo) const
{
    return DoPeriodo(proc_registro_50(), periodo);
}

Query TDmAuxiliar::AbreDadosRegistro51(const Periodo& periodo) const
{
    return DoPeriodo(proc_registro_51(), periodo);
}

Query TDmAuxiliar::AbreDadosRegistro53(const Periodo& periodo) const
{
    return DoPeriodo(proc_registro_53(), periodo);
}

Query TDmAuxiliar::AbreDadosRegistro54(const Periodo& periodo) const
{
    return DoPeriodo(proc_registro_54(), periodo);
}

Query TDmAuxiliar::AbreDadosRegistro60M(const Periodo& periodo) const
{
    return DoPeriodo(proc_registro_60M(), periodo);
}

Query TDmAuxiliar::AbreDadosRegistro60A(int reducao) const
{
    // No company is bound here, because the id already picks one reduction.
    return db_.Select(proc_registro_60A(), {{"reducao", reducao}});
}

Query TDmAuxiliar::AbreDadosRegistro60D(int reducao) const
{
    return db_.Select(proc_registro_60D(), {{"reducao", reducao}});
}

Query TDmAuxiliar::AbreDadosRegistro60I(int reducao) const
{
    return db_.Select(proc_registro_60I(), {{"reducao", reducao}});
}

Query TDmAuxiliar::AbreDadosRegistro60R(const Periodo& periodo, const QString& numSerie) const
{
    // The serial number narrows the period to one printer, so its totals do not mix with those of
    // another.
    Params parametros = ParametrosDe(empresa_, periodo);
    parametros.push_back({"numSerie", numSerie});
    return db_.Select(proc_registro_60R(), parametros);
}

Query TDmAuxiliar::AbreDadosRegistro61(const Periodo& periodo) const
{
    return DoPeriodo(proc_registro_61(), periodo);
}

Query TDmAuxiliar::AbreDadosRegistro61R(const Periodo& periodo) const
{
    return DoPeriodo(proc_registro_61R(), periodo);
}

Query TDmAuxiliar::AbreDadosRegistro70(const Periodo& periodo) const
{
    return DoPeriodo(proc_registro_70(), periodo);
}

Query TDmAuxiliar::AbreDadosRegistro71(const Periodo& periodo) const
{
    return DoPeriodo(proc_registro_71(), periodo);
}

Query TDmAuxiliar::AbreDadosRegistro74(QDate dataDoInventario) const
{
    // Stock is wanted as the day closes, so for 31 December the movements undone start on 1
    // January.
    return db_.Select(proc_registro_74(),
                      {{"dia", dataDoInventario}, {"diaSeguinte", dataDoInventario.addDays(1)}, {"empresa", empresa_}});
}

Row TDmAuxiliar::Dados_NFeXML(const QString& chaveNFe) const
{
    // The table holds keys with the prefix "NFe", which both this search and the deletion below
    // must add to the bare key.
    return db_.SelectRow("select * from nfe_xml where chave_nfe = :chave", {{"chave", QString("NFe" + chaveNFe)}});
}

void TDmAuxiliar::Exclui_NFeXML(const QString& chaveNFe)
{
    db_.Delete("nfe_xml", {{"CHAVE_NFE", QString("NFe" + chaveNFe)}});
}

} // namespace velvora::fiscal
