/*
 * Each function pairs one configured folder with a fixed word and leaves the rest to the
 * component's GetPath, so a rule meant for all four folders belongs there. The CNPJ and the date
 * pass through as given, defaults included.
 */
#include "dfe/nfse/configuracoes.h"

namespace velvora::nfse {

QString GetPathGer(TVEVaDFeNFSe& componente, const QString& CNPJ, QDate data)
{
    return componente.GetPath(componente.Configuracoes.Arquivos.PathGer, "NFSe", CNPJ, data);
}

QString GetPathRPS(TVEVaDFeNFSe& componente, const QString& CNPJ, QDate data)
{
    return componente.GetPath(componente.Configuracoes.Arquivos.PathRPS, "Recibos", CNPJ, data);
}

QString GetPathNFSe(TVEVaDFeNFSe& componente, const QString& CNPJ, QDate data)
{
    return componente.GetPath(componente.Configuracoes.Arquivos.PathNFSe, "Notas", CNPJ, data);
}

QString GetPathCan(TVEVaDFeNFSe& componente, const QString& CNPJ, QDate data)
{
    return componente.GetPath(componente.Configuracoes.Arquivos.PathCan, "Can", CNPJ, data);
}

} // namespace velvora::nfse
