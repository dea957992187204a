#include "ecf/drivers/fiscnet/biblioteca_fiscnet.h"

#include <array>

namespace velvora::ecf {
namespace {

constexpr std::array<const char*, 17> errosDaBiblioteca = {
    "Erro ao executar comando EmiteLeituraX.",
    "Erro ao executar comando EmiteLeituraMF.",
    "Erro ao executar comando EmiteLeituraFitaDetalhe.",
    "Comando Inexistente.",
    "Erro ao obter dados de impressão.",
    "Erro ao acessar o arquivo.",
    "Erro ao executar comando.Data inválida.",
    "Não existe redução executada na data informada.",
    "Modelo não permitido.",
    "Comando inválido.",
    "Biblioteca não foi encontrada.",
    "Sem Sinal de CTS.",
    "Nome do arquivo inválido",
    "Intervalo de data não permitido",
    "Caminho de origem não permitido.",
    "Caminho de destino não permitido.",
    "Erro Desconhecido.",
};

} // namespace

RotaFiscNET RotaDaMarca(const QString& marca)
{
    if (!marca.isEmpty() && QStringView(u"dataregis|termoprinter").contains(marca))
        return RotaFiscNET::DataRegis;
    return marca == "elgin" ? RotaFiscNET::Elgin : RotaFiscNET::Outros;
}

QString DescricaoErroDLL(int codigo)
{
    return codigo <= -1 && codigo >= -17 ? QString(errosDaBiblioteca[-codigo - 1]) : QString();
}

} // namespace velvora::ecf
