/*
 * Gives the scripts their names for the link: the message record, the socket component, the kinds
 * of request and the manager CMgrNet. DescribeLink only fills the registry it is given; the work
 * is done by the members it points to. The quoted names are what scripts use, so changing one
 * breaks scripts, while renaming a C++ member does not.
 */
#include "connectivity/bindings.h"
#include "connectivity/link/server_link.h"
#include "frame/bindings.h"

namespace tactics {

void DescribeLink(Registry& registry) {
    // Each value has two names for one member: "len" and "Len" reach the same number, so neither
    // can drift from the other.
    registry.Record<RecMsgData>("RecMsgData")
        .Field("len", &RecMsgData::len)
        .Field("mid", &RecMsgData::mid)
        .Field("tag", &RecMsgData::tag)
        .Field("userId", &RecMsgData::userId)
        .Field("pb", &RecMsgData::pb)
        .Property("Len", &RecMsgData::len)
        .Property("Mid", &RecMsgData::mid)
        .Property("Tag", &RecMsgData::tag)
        .Property("UserId", &RecMsgData::userId)
        .Property("Pb", &RecMsgData::pb);
    registry.Component<ClientSocket>("ClientSocket")
        .Property("ReceiveMessageData", &ClientSocket::ReceiveMessageData)
        .Method("AddConnect", &ClientSocket::AddConnect)
        .Method("SendBytesMessageToServer", &ClientSocket::SendBytesMessageToServer)
        .Method("AssembleBuffer", &ClientSocket::AssembleBuffer)
        .Method("GetListBuffer", &ClientSocket::GetListBuffer)
        .Method("OnClear", &ClientSocket::OnClear);
    registry.Enum<CMgrNet::MethodType>("MethodType", {{"None", CMgrNet::MethodType::None},
                                                      {"Get", CMgrNet::MethodType::Get},
                                                      {"Post", CMgrNet::MethodType::Post}});
    // "FixedUpdate" is bound to the same StepHeartbeat that OnFixedStep runs. An extra call from a
    // script sends no beat early, since both are held to the one stored time of the last beat.
    DescribeManager<CMgrNet>(registry, "CMgrNet")
        .Field("ipType", &CMgrNet::ipType)
        .Field("HEARTBEAT_MID", &CMgrNet::HEARTBEAT_MID)
        .Method("ConnectServer", &CMgrNet::ConnectServer)
        .Method("RegisterReceive", &CMgrNet::RegisterReceive)
        .Method("SendReq", &CMgrNet::SendReq)
        .Method("OpenHeartbeat", &CMgrNet::OpenHeartbeat)
        .Method("FixedUpdate", &CMgrNet::StepHeartbeat)
        .Method("CloseSocket", &CMgrNet::CloseSocket)
        .Method("HttpGet", &CMgrNet::HttpGet)
        .Method("HttpPost", &CMgrNet::HttpPost)
        .Method("CreateLocalTime", &CMgrNet::CreateLocalTime)
        .Method("GetServerTime", &CMgrNet::GetServerTime)
        .Method("SetServerTime", &CMgrNet::SetServerTime)
        .Method("RegisterFocus", &CMgrNet::RegisterFocus)
        .Method("GetIsPlot", &CMgrNet::GetIsPlot)
        .Method("GetIsDevelopment", &CMgrNet::GetIsDevelopment)
        .Method("GetIpIndex", &CMgrNet::GetIpIndex)
        .Method("SetIpIndex", &CMgrNet::SetIpIndex)
        .Method("GetLocalVersion", &CMgrNet::GetLocalVersion);
}

}  // namespace tactics
